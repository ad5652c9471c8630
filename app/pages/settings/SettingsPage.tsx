// Settings: the same sections on the desk and on the phone, in each layout's own order, the
// phone's shorter where a section has a compact form.
import { useNarrow } from '../../components';
import { AboutSection } from './AboutSection';
import { AppearanceSection } from './AppearanceSection';
import { AppsSection } from './AppsSection';
import { DataSection } from './DataSection';
import { KeptSection } from './KeptSection';
import { PointsSection } from './PointsSection';
import { ScorecardsSection } from './ScorecardsSection';
import { WordsSection } from './WordsSection';
import './settings.css';

export function SettingsPage() {
  const narrow = useNarrow();
  if (narrow) {
    return (
      <div className="settings settings-phone">
        <h1 className="sr-only">Settings</h1>
        <KeptSection />
        <ScorecardsSection compact />
        <AppearanceSection />
        <DataSection />
        <AppsSection />
        <PointsSection compact />
        <WordsSection compact />
        <AboutSection />
      </div>
    );
  }
  return (
    <div className="settings settings-desk">
      <header className="settings-head">
        <h1>Settings</h1>
        <p>The words Tovrika uses, how it looks, and your data.</p>
      </header>
      <WordsSection />
      <ScorecardsSection />
      <AppearanceSection />
      <DataSection />
      <KeptSection />
      <AppsSection />
      <PointsSection />
      <AboutSection />
    </div>
  );
}
