// Apps and devices: the desktop copy, and the way back for a hidden card on Home.
import { ArrowRight } from 'lucide-react';
import { navigate, setSettings, toast, usePlanStore } from '../../plan';
import { Section } from './Section';
import { platform, whereRunning, type Where } from './where';

const usingLine: Readonly<Record<Where, string>> = {
  app: 'You are using the Tovrika app now.',
  file: 'You are using the Mac copy now.',
  browser: 'A copy of Tovrika that lives on your Mac.',
};

function showCardAgain(): void {
  const done = setSettings({ macCardDismissed: false });
  if (!done.ok) {
    toast(done.error);
    return;
  }
  toast(`The ${platform} card is back on Home`);
}

export function AppsSection() {
  const dismissed = usePlanStore((state) => state.data.settings.macCardDismissed);
  return (
    <Section id="apps" title="Apps and devices">
      <div className="settings-row">
        <div>
          <p className="settings-row-title">Tovrika for {platform}</p>
          <p className="settings-row-line">{usingLine[whereRunning()]}</p>
        </div>
        <button
          type="button"
          className="btn btn-quiet btn-small"
          onClick={() => {
            navigate('download');
          }}
        >
          Get Tovrika for {platform}
          <ArrowRight aria-hidden size={16} />
        </button>
      </div>
      {dismissed && (
        <div className="settings-row">
          <div>
            <p className="settings-row-title">The {platform} card on Home</p>
            <p className="settings-row-line">You hid it. It can come back whenever you like.</p>
          </div>
          <button type="button" className="btn btn-quiet btn-small" onClick={showCardAgain}>
            Show the {platform} card on Home again
          </button>
        </div>
      )}
    </Section>
  );
}
