// The small pieces every row of the measure form is made of: a number or unit field that is
// marked and linked to its problem while problems show, and the problem line itself.
import type { FormField, FormView } from '../../core';

export interface FieldProblems {
  readonly view: FormView;
  readonly showErrors: boolean;
  // The id of a field's problem line, for the field that names it.
  readonly problemId: (field: FormField) => string;
}

export function shownProblem(p: FieldProblems, field: FormField): string | null {
  return p.showErrors ? (p.view.problems[field] ?? null) : null;
}

interface TextFieldProps {
  readonly p: FieldProblems;
  readonly field: FormField;
  readonly value: string;
  readonly onChange: (text: string) => void;
  readonly label: string;
  readonly placeholder: string;
  readonly id?: string;
  readonly className?: string;
}

// Numbers stay text: "1." or "$1,500" remain on screen as typed, and the core reads them.
export function NumberField({ p, field, value, onChange, label, placeholder, id }: TextFieldProps) {
  const problem = shownProblem(p, field);
  return (
    <input
      id={id}
      type="text"
      inputMode="decimal"
      autoComplete="off"
      className="measure-number"
      aria-label={label}
      aria-invalid={problem !== null}
      aria-describedby={problem !== null ? p.problemId(field) : undefined}
      placeholder={problem !== null ? undefined : placeholder}
      value={value}
      onChange={(event) => {
        onChange(event.target.value);
      }}
    />
  );
}

export function UnitField({
  p,
  value,
  onChange,
  placeholder,
}: Omit<TextFieldProps, 'field' | 'label'>) {
  const problem = shownProblem(p, 'unit');
  return (
    <input
      type="text"
      className="measure-unit"
      aria-label="Unit"
      maxLength={20}
      autoCapitalize="none"
      autoComplete="off"
      aria-invalid={problem !== null}
      aria-describedby={problem !== null ? p.problemId('unit') : undefined}
      placeholder={problem !== null ? undefined : placeholder}
      value={value}
      onChange={(event) => {
        onChange(event.target.value);
      }}
    />
  );
}

export function ProblemLine({
  p,
  field,
}: {
  readonly p: FieldProblems;
  readonly field: FormField;
}) {
  const problem = shownProblem(p, field);
  if (problem === null) return null;
  return (
    <p id={p.problemId(field)} className="measure-problem">
      {problem}
    </p>
  );
}
