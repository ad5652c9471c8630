import { call } from '../core';

export function App() {
  const version = call('core.version', {});
  return (
    <main className="app">
      <h1 className="app-name">Tovrika</h1>
      <p id="core-version">
        {version.ok ? `Version ${version.value}` : `The version is unknown: ${version.error}`}
      </p>
    </main>
  );
}
