import { Check } from 'lucide-react';
import './controls.css';

export interface CheckBoxProps {
  readonly checked: boolean;
  // Told the value the box would take; the caller decides whether it does.
  readonly onChange: (next: boolean) => void;
  readonly label: string;
}

export function CheckBox({ checked, onChange, label }: CheckBoxProps) {
  return (
    <button
      type="button"
      role="checkbox"
      aria-checked={checked}
      aria-label={label}
      className={`check-box${checked ? ' is-checked' : ''}`}
      onClick={() => {
        onChange(!checked);
      }}
    >
      {checked ? <Check aria-hidden="true" size={16} strokeWidth={3} /> : null}
    </button>
  );
}
