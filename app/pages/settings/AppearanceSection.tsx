// Appearance: the colour theme, which the frame applies as soon as it is stored.
import { Segmented, type SegmentedOption } from '../../components';
import { setSettings, toast, usePlanStore, type Settings } from '../../plan';
import { Section } from './Section';

type Theme = Settings['theme'];

const themes: readonly SegmentedOption<Theme>[] = [
  { value: 'system', label: 'Match my device' },
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
];

export function AppearanceSection() {
  const theme = usePlanStore((state) => state.data.settings.theme);
  return (
    <Section id="appearance" title="Appearance">
      <div className="settings-row">
        <div>
          <p className="settings-row-title">Theme</p>
          <p className="settings-row-line">Light, dark, or whatever your device is set to.</p>
        </div>
        <Segmented
          label="Theme"
          options={themes}
          value={theme}
          onChange={(value) => {
            const done = setSettings({ theme: value });
            if (!done.ok) toast(done.error);
          }}
        />
      </div>
    </Section>
  );
}
