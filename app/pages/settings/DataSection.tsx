// My data: the three exports, each saved through the page's one way of saving a file. While a
// save is under way no other can start; how the last one went stays on screen, and a save that
// could not happen offers the file's text to copy instead, so nothing is lost.
import { useState } from 'react';
import { call } from '../../core';
import type { ExportFile } from '../../core/files-types';
import { toast } from '../../plan';
import { saveFile, type SaveOutcome } from '../../storage';
import { CopyFallback } from './CopyFallback';
import { Section } from './Section';
import { whereRunning } from './where';

type ExportMethod = 'files.planFile' | 'files.checkInsSheet' | 'files.goalsSheet';

const exportRows: readonly {
  readonly method: ExportMethod;
  readonly title: string;
  readonly line: string;
  readonly button: string;
}[] = [
  {
    method: 'files.planFile',
    title: 'Your whole plan',
    line: 'Goals, check-ins, Me Dos, notes and settings in one file. It includes your journal, so keep the file somewhere private.',
    button: 'Export everything (JSON)',
  },
  {
    method: 'files.checkInsSheet',
    title: 'Your check-ins',
    line: 'Every check-in as one row, ready to open in a spreadsheet.',
    button: 'Export check-ins (CSV)',
  },
  {
    method: 'files.goalsSheet',
    title: 'Your goals',
    line: 'Every goal with its target, its dates and the face it earned last week.',
    button: 'Export goals (CSV)',
  },
];

interface LastSave {
  readonly file: ExportFile;
  readonly outcome: SaveOutcome;
}

function Outcome({ last }: { readonly last: LastSave }) {
  if (last.outcome === 'saved') {
    return (
      <p>
        <strong>Saved {last.file.name}.</strong>{' '}
        {whereRunning() === 'app'
          ? 'It is in your Downloads folder.'
          : 'Look where your browser keeps downloads.'}
      </p>
    );
  }
  return <CopyFallback file={last.file} />;
}

export function DataSection() {
  const [saving, setSaving] = useState(false);
  const [last, setLast] = useState<LastSave | null>(null);

  async function save(method: ExportMethod): Promise<void> {
    const written = call(method, {});
    if (!written.ok) {
      toast(written.error);
      return;
    }
    setSaving(true);
    try {
      const outcome = await saveFile(written.value.name, written.value.text, written.value.type);
      setLast({ file: written.value, outcome });
    } finally {
      setSaving(false);
    }
  }

  return (
    <Section
      id="data"
      title="My data"
      intro="Your plan is yours. Take all of it with you at any time, or bring a plan back in."
    >
      {exportRows.map((row) => (
        <div key={row.method} className="settings-row">
          <div>
            <p className="settings-row-title">{row.title}</p>
            <p className="settings-row-line">{row.line}</p>
          </div>
          <button
            type="button"
            className="btn btn-small"
            disabled={saving}
            onClick={() => {
              void save(row.method);
            }}
          >
            {row.button}
          </button>
        </div>
      ))}
      <div className="settings-outcome" aria-live="polite">
        {last !== null && <Outcome last={last} />}
      </div>
    </Section>
  );
}
