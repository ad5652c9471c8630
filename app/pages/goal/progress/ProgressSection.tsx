// The progress section: one chart or done box per way to know, "do" before "get".
import { Check, Circle } from 'lucide-react';
import type { GoalDoneBox, GoalProgress, GoalProgressMeasure } from '../../../core';
import { Term } from '../../../glossary';
import { checkIn, toast } from '../../../plan';
import { GoalChart } from './GoalChart';
import { RoleChip } from './RoleChip';
import './progress.css';

export interface ProgressSectionProps {
  readonly goalId: string;
  readonly progress: GoalProgress;
}

export function ProgressSection({ progress }: ProgressSectionProps) {
  return (
    <section className="goal-section goal-progress" aria-label={progress.heading}>
      <div className="goal-section-head">
        <h2>{progress.heading}</h2>
        <p className="goal-section-side">{progress.side}</p>
      </div>
      {progress.measures.map((measure) => (
        <ProgressBlock key={measure.id} measure={measure} />
      ))}
    </section>
  );
}

function ProgressBlock({ measure }: { readonly measure: GoalProgressMeasure }) {
  return (
    <article className="goal-progress-block" aria-label={measure.label}>
      <div className="goal-block-head">
        <RoleChip role={measure.role} />
        <h3>{measure.label}</h3>
      </div>
      <p className="goal-target-line">
        <Term term="target" />: <strong>{measure.targetWords}</strong>
      </p>
      {measure.done !== null && <DoneBox measureId={measure.id} box={measure.done} />}
      {measure.chart !== null && <GoalChart chart={measure.chart} />}
    </article>
  );
}

function DoneBox({ measureId, box }: { readonly measureId: string; readonly box: GoalDoneBox }) {
  if (box.done) {
    return (
      <div className="goal-done-box is-done">
        <span className="goal-done-mark" aria-hidden="true">
          <Check size={18} strokeWidth={3} />
        </span>
        <p>{box.text}</p>
      </div>
    );
  }
  return (
    <div className="goal-done-box">
      <span className="goal-done-mark" aria-hidden="true">
        <Circle size={18} />
      </span>
      <p>{box.text}</p>
      <button
        type="button"
        className="btn btn-primary btn-small"
        onClick={() => {
          const saved = checkIn(measureId, 1);
          if (saved.ok) toast('Marked as done', 'good');
          else toast(saved.error);
        }}
      >
        Mark as done
      </button>
    </div>
  );
}
