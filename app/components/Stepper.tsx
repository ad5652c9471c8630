import { Minus, Plus } from 'lucide-react';
import { useState } from 'react';
import './controls.css';

export interface StepperProps {
  readonly value: number;
  readonly onChange: (value: number) => void;
  readonly min?: number;
  readonly max?: number;
  readonly step?: number;
  readonly label: string;
  readonly unit?: string;
}

// Steps of 0.1 would otherwise report 0.30000000000000004.
function tidy(n: number): number {
  return Math.round(n * 1e9) / 1e9;
}

function readTyped(text: string): number {
  const trimmed = text.trim().replace(',', '.');
  return trimmed === '' ? Number.NaN : Number(trimmed);
}

export function Stepper({
  value,
  onChange,
  min = 0,
  max = 1_000_000,
  step = 1,
  label,
  unit,
}: StepperProps) {
  const shown = Number.isFinite(value) ? value : 0;
  // What is typed stays while it is on its way to a number ("", "2.") or is the value itself;
  // a typed number that was clamped shows the value it became.
  const [draft, setDraft] = useState<string | null>(null);
  const typed = draft === null ? Number.NaN : readTyped(draft);
  const text =
    draft !== null && (!Number.isFinite(typed) || typed === shown) ? draft : String(shown);

  function report(n: number): void {
    onChange(tidy(Math.min(max, Math.max(min, n))));
  }

  return (
    <div className="stepper">
      <button
        type="button"
        className="stepper-button"
        aria-label={`Less ${label}`}
        onClick={() => {
          setDraft(null);
          report(shown - step);
        }}
      >
        <Minus aria-hidden="true" size={18} />
      </button>
      <input
        type="text"
        inputMode="decimal"
        className="stepper-field"
        aria-label={label}
        value={text}
        onChange={(event) => {
          const next = event.target.value;
          setDraft(next);
          const n = readTyped(next);
          if (Number.isFinite(n)) report(n);
        }}
        onBlur={() => {
          setDraft(null);
        }}
      />
      {unit ? <span className="stepper-unit">{unit}</span> : null}
      <button
        type="button"
        className="stepper-button"
        aria-label={`More ${label}`}
        onClick={() => {
          setDraft(null);
          report(shown + step);
        }}
      >
        <Plus aria-hidden="true" size={18} />
      </button>
    </div>
  );
}
