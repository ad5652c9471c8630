import { call } from '../core';
import { ChoiceDialog, ExamplePlanNotice, StorageNotices } from '../storage';

export function App() {
  const version = call('core.version', {});
  return (
    <main className="app">
      <StorageNotices />
      <ExamplePlanNotice />
      <h1 className="app-name">Tovrika</h1>
      <p id="core-version">
        {version.ok ? `Version ${version.value}` : `The version is unknown: ${version.error}`}
      </p>
      <ChoiceDialog />
    </main>
  );
}
