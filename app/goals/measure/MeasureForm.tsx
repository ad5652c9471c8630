// One way to know, edited as text: its kind and role, its label, its target laid out for its
// kind and, once complete, the target in words. Every edit hands a whole new form value up;
// the problems come from the core and show only while the owner asks for them.
import { useId } from 'react';
import { Segmented } from '../../components';
import { call } from '../../core';
import type { FormField, FormRole, FormValue, FormView } from '../../core';
import type { MeasureKind } from '../../plan';
import { glossaryByKey, Term } from '../../glossary';
import { usePlanStore } from '../../plan';
import { ProblemLine, shownProblem, type FieldProblems } from './fields';
import { measureKinds } from './kinds';
import { TargetRows } from './TargetRows';
import './measure.css';

export interface MeasureFormProps {
  readonly value: FormValue;
  readonly onChange: (value: FormValue) => void;
  readonly showErrors?: boolean;
  // The goal's end date, for the words of a one-time target.
  readonly endDate?: string | null;
  readonly lockKind?: boolean;
  // The core's view of this value when the owner already has it (the goal card asks for all
  // its measures at once); otherwise the form asks for it.
  readonly view?: FormView;
}

function formViewOf(value: FormValue, endDate: string | null): FormView {
  const answer = call('views.measureForm', { value, endDate });
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

function useRoleWords(): Record<FormRole, string> {
  const business = usePlanStore((state) => state.data.settings.businessTerms);
  const word = (key: 'doing' | 'getting') => {
    const entry = glossaryByKey[key];
    return business ? `${entry.everyday} (${entry.business})` : entry.everyday;
  };
  return { do: word('doing'), get: word('getting') };
}

export function MeasureForm({
  value,
  onChange,
  showErrors = false,
  endDate = null,
  lockKind = false,
  view,
}: MeasureFormProps) {
  const shown = view ?? formViewOf(value, endDate);
  const id = useId();
  const roleWords = useRoleWords();
  const p: FieldProblems = {
    view: shown,
    showErrors,
    problemId: (field: FormField) => `${id}-${field}-problem`,
  };
  const labelProblem = shownProblem(p, 'label');
  const numberTarget = value.kind !== 'howItFeels' && value.kind !== 'doneOrNot';
  const changeKind = (kind: MeasureKind) => {
    const answer = call('builder.changeKind', { value, kind });
    if (answer.ok) onChange(answer.value);
  };
  return (
    <div className="measure-form">
      {lockKind ? (
        <p className="measure-locked">
          <span className="chip">{shown.kindName}</span>
          <span className="chip">{roleWords[value.role]}</span>
          <span className="measure-hint">{shown.kindHint}</span>
        </p>
      ) : (
        <div className="measure-pair">
          <div className="field">
            <label className="field-label" htmlFor={`${id}-kind`}>
              What kind of number is it?
            </label>
            <select
              id={`${id}-kind`}
              value={value.kind}
              onChange={(event) => {
                changeKind(event.target.value as MeasureKind);
              }}
            >
              {measureKinds().map((kind) => (
                <option key={kind.kind} value={kind.kind}>
                  {kind.prompt}
                </option>
              ))}
            </select>
            <span className="field-hint">{shown.kindLine}</span>
          </div>
          <div className="field">
            <span className="field-label" aria-hidden="true">
              Is it effort or a result?
            </span>
            <Segmented<FormRole>
              label="What I do or what I get"
              options={[
                { value: 'do', label: roleWords.do },
                { value: 'get', label: roleWords.get },
              ]}
              value={value.role}
              onChange={(role) => {
                onChange({ ...value, role });
              }}
            />
            <span className="field-hint">
              {glossaryByKey[value.role === 'do' ? 'doing' : 'getting'].explain}
            </span>
          </div>
        </div>
      )}
      <div className="field">
        <label className="field-label" htmlFor={`${id}-label`}>
          <Term term="measure" />
        </label>
        <input
          id={`${id}-label`}
          type="text"
          maxLength={60}
          autoComplete="off"
          placeholder={labelProblem !== null ? undefined : shown.example.label}
          aria-invalid={labelProblem !== null}
          aria-describedby={labelProblem !== null ? p.problemId('label') : undefined}
          value={value.label}
          onChange={(event) => {
            onChange({ ...value, label: event.target.value });
          }}
        />
        <ProblemLine p={p} field="label" />
      </div>
      <div className="field">
        {numberTarget ? (
          <label className="field-label" htmlFor={`${id}-target`}>
            <Term term="target" />
          </label>
        ) : (
          <span className="field-label">
            <Term term="target" />
          </span>
        )}
        <TargetRows value={value} p={p} targetId={`${id}-target`} onChange={onChange} />
      </div>
      {shown.preview !== null ? (
        <p className="measure-preview">
          Reads as <strong>{shown.preview}</strong>
        </p>
      ) : null}
    </div>
  );
}
