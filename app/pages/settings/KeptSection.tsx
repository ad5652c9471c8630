// Where my plan is kept: what keeps the plan here, and how to keep a copy of it.
import { Download, HardDrive, ShieldCheck } from 'lucide-react';
import { Section } from './Section';
import { whereRunning, type Where } from './where';

const keptLine: Readonly<Record<Where, string>> = {
  app: 'Your plan is kept in this app, on this Mac.',
  file: 'This is the Mac copy. Its plan stays on this Mac, in the browser you opened it with.',
  browser: 'Your plan is kept in this browser, on this device.',
};

const copyLine: Readonly<Record<Where, string>> = {
  app: 'Export everything (JSON), under My data, puts a copy of your plan in your Downloads folder.',
  file: "Clearing this browser's saved data removes the plan kept on this device. Export everything (JSON), under My data, gives you a copy to keep.",
  browser:
    "Clearing this browser's saved data removes the plan kept on this device. Export everything (JSON), under My data, gives you a copy to keep.",
};

export function KeptSection() {
  const where = whereRunning();
  return (
    <Section id="kept" title="Where my plan is kept">
      <ul className="settings-lines">
        <li>
          <HardDrive aria-hidden size={18} />
          <span>{keptLine[where]}</span>
        </li>
        <li>
          <ShieldCheck aria-hidden size={18} />
          <span>There are no ads, and nothing is shared.</span>
        </li>
        <li>
          <Download aria-hidden size={18} />
          <span>{copyLine[where]}</span>
        </li>
      </ul>
    </Section>
  );
}
