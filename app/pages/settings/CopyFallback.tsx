// A file that could not be saved here, offered as text to copy into a file of its own.
import { useId, useRef } from 'react';
import type { ExportFile } from '../../core/files-types';
import { toast } from '../../plan';

async function copyText(text: string, area: HTMLTextAreaElement | null): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
    toast('Copied', 'good');
  } catch {
    area?.focus();
    area?.select();
    toast('Text selected. Copy it with your keyboard.');
  }
}

export function CopyFallback({ file }: { readonly file: ExportFile }) {
  const id = useId();
  const area = useRef<HTMLTextAreaElement>(null);
  return (
    <div className="settings-copy">
      <p>
        <strong>This page cannot save a file here.</strong> Copy the text below and paste it into a
        file named {file.name}.
      </p>
      <label htmlFor={id} className="field-label">
        The text of {file.name}
      </label>
      <textarea id={id} ref={area} className="input" rows={5} readOnly value={file.text} />
      <button
        type="button"
        className="btn btn-small"
        onClick={() => {
          void copyText(file.text, area.current);
        }}
      >
        Copy the text
      </button>
    </div>
  );
}
