// The target part of the measure form: one layout per kind of measure.
import { FacePicker, Segmented } from '../../components';
import type { FormPeriod, FormValue } from '../../core';
import { NumberField, ProblemLine, UnitField, type FieldProblems } from './fields';

const periods = [
  { value: 'day', label: 'per day' },
  { value: 'week', label: 'per week' },
] as const;

export interface TargetRowsProps {
  readonly value: FormValue;
  readonly p: FieldProblems;
  readonly targetId: string;
  readonly onChange: (value: FormValue) => void;
}

export function TargetRows({ value, p, targetId, onChange }: TargetRowsProps) {
  const { view } = p;
  const example = view.example;
  const set = (fields: Partial<FormValue>) => {
    onChange({ ...value, ...fields });
  };
  const target = (label: string) => (
    <NumberField
      p={p}
      field="target"
      id={targetId}
      label={label}
      placeholder={example.target}
      value={value.target}
      onChange={(text) => {
        set({ target: text });
      }}
    />
  );
  const unit = (
    <UnitField
      p={p}
      placeholder={example.unit}
      value={value.unit}
      onChange={(text) => {
        set({ unit: text });
      }}
    />
  );
  const period = (
    <Segmented<FormPeriod>
      label="Count it per day or per week"
      options={periods}
      value={value.period}
      onChange={(chosen) => {
        set({ period: chosen });
      }}
    />
  );
  const start = (label: string) => (
    <NumberField
      p={p}
      field="start"
      label={label}
      placeholder={example.start}
      value={value.start}
      onChange={(text) => {
        set({ start: text });
      }}
    />
  );

  let rows;
  switch (value.kind) {
    case 'howOften':
    case 'howMuch':
      rows = (
        <div className="measure-row">
          {target('My target, a number')}
          {unit}
          {period}
        </div>
      );
      break;
    case 'stayUnder':
      rows = (
        <>
          <div className="measure-row">
            <span className="measure-words">No more than</span>
            {target('The most I want to allow')}
            {unit}
            {period}
          </div>
          {view.zeroLimit ? (
            <div className="measure-row">
              <span className="measure-words">Right now I have</span>
              {start('How many I have now')}
              <span className="measure-words">{view.zeroLimitWords}</span>
            </div>
          ) : null}
        </>
      );
      break;
    case 'moveNumber':
      rows = (
        <div className="measure-row">
          <span className="measure-words">From</span>
          {start('Where the number is now')}
          <span className="measure-words">to</span>
          {target('Where I want the number to be')}
          {unit}
        </div>
      );
      break;
    case 'howItFeels':
      rows = (
        <>
          <FacePicker
            label="The face I am aiming for"
            value={view.face === 0 ? null : view.face}
            onChange={(face) => {
              set({ target: String(face * 20) });
            }}
          />
          <p className="measure-hint">
            Pick the face you are aiming for. You will rate it with the same five faces at each
            check-in.
          </p>
        </>
      );
      break;
    case 'doneOrNot':
      rows = (
        <p className="measure-hint">
          A one-time thing. It is done or it is not, and the date comes from Evaluate over.
        </p>
      );
      break;
  }
  return (
    <>
      {rows}
      <ProblemLine p={p} field="target" />
      <ProblemLine p={p} field="start" />
      <ProblemLine p={p} field="unit" />
    </>
  );
}
