// The target of a kept goal's first measure, in the form the run chose for its kind: words
// alone, five faces, or a number stepped up and down. Each change goes to the run, which
// writes it or says why it cannot and keeps the last good target.
import { useId, useState } from 'react';
import { FacePicker, Stepper } from '../../../components';
import type { TargetCheck, TargetEditorView } from '../../../core';
import { Term } from '../../../glossary';
import type { Act } from './useFlow';

export interface TargetEditorProps {
  readonly pickKey: string;
  readonly name: string;
  readonly target: TargetEditorView;
  readonly act: Act;
}

export function TargetEditor({ pickKey, name, target, act }: TargetEditorProps) {
  const labelId = useId();
  if (target.kind === 'none') return null;
  return (
    <div className="rank-field rank-target" role="group" aria-labelledby={labelId}>
      <span id={labelId} className="rank-label">
        <Term term="target" />
      </span>
      {target.kind === 'doneOrNot' ? <p className="rank-target-text">{target.text}</p> : null}
      {target.kind === 'faces' ? (
        <FacesTarget
          pickKey={pickKey}
          name={name}
          face={target.face}
          hint={target.text}
          act={act}
        />
      ) : null}
      {target.kind === 'stepper' ? (
        <NumberTarget pickKey={pickKey} name={name} target={target} act={act} />
      ) : null}
    </div>
  );
}

// Under the control: the target in words, or why the last change was not written.
function Outcome({ check, hint }: { readonly check: TargetCheck | null; readonly hint: string }) {
  if (check !== null && !check.written) {
    return (
      <p role="alert" className="rank-alert">
        {check.message}
      </p>
    );
  }
  return <p className="rank-hint">{check?.message ?? hint}</p>;
}

interface FacesTargetProps {
  readonly pickKey: string;
  readonly name: string;
  readonly face: number;
  readonly hint: string;
  readonly act: Act;
}

function FacesTarget({ pickKey, name, face, hint, act }: FacesTargetProps) {
  const [check, setCheck] = useState<TargetCheck | null>(null);
  return (
    <>
      <FacePicker
        size={30}
        label={`My target for ${name}`}
        value={face}
        onChange={(picked) => {
          const answer = act('start.setTarget', { pickKey, target: picked * 20 });
          if (answer !== null) setCheck(answer);
        }}
      />
      <Outcome check={check} hint={hint} />
    </>
  );
}

interface NumberTargetProps {
  readonly pickKey: string;
  readonly name: string;
  readonly target: Extract<TargetEditorView, { kind: 'stepper' }>;
  readonly act: Act;
}

// The number shown is the person's, from the moment the panel opens: a number the run will
// not write (0 times a week) still shows, beside the sentence that says what the plan keeps.
function NumberTarget({ pickKey, name, target, act }: NumberTargetProps) {
  const [value, setValue] = useState(target.value);
  const [step, setStep] = useState(target.step);
  const [check, setCheck] = useState<TargetCheck | null>(null);
  return (
    <>
      <Stepper
        label={`My target for ${name}`}
        value={value}
        min={0}
        max={target.max}
        step={step}
        unit={target.unit}
        onChange={(next) => {
          if (next === value) return;
          setValue(next);
          const answer = act('start.setTarget', { pickKey, target: next });
          if (answer === null) return;
          setCheck(answer);
          setStep(answer.step);
        }}
      />
      <Outcome check={check} hint={target.text} />
    </>
  );
}
