// A labelled field of a dialog's form: the label (tied to its control when there is one to
// point at), the control, and a hint under it.
import type { ReactNode } from 'react';

export interface FormFieldProps {
  readonly label: ReactNode;
  readonly htmlFor?: string;
  readonly hint?: ReactNode;
  readonly children: ReactNode;
}

export function FormField({ label, htmlFor, hint, children }: FormFieldProps) {
  return (
    <div className="field">
      {htmlFor === undefined ? (
        <span className="field-label">{label}</span>
      ) : (
        <label className="field-label" htmlFor={htmlFor}>
          {label}
        </label>
      )}
      {children}
      {hint !== undefined && <p className="field-hint">{hint}</p>}
    </div>
  );
}
