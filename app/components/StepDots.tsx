import { Check } from 'lucide-react';
import './controls.css';

export interface StepDotsProps {
  // Counted from 0.
  readonly current: number;
  readonly total: number;
  readonly labels?: readonly string[];
}

export function StepDots({ current, total, labels }: StepDotsProps) {
  const steps = Array.from({ length: Math.max(0, total) }, (_, index) => index);
  return (
    <ol className="step-dots" aria-label={`Step ${String(current + 1)} of ${String(total)}`}>
      {steps.map((index) => {
        const done = index < current;
        const isCurrent = index === current;
        const state = done ? 'done' : isCurrent ? 'current' : 'later';
        return (
          <li
            key={index}
            className={`step-dot-item is-${state}`}
            aria-current={isCurrent ? 'step' : undefined}
          >
            <span className="step-dot" aria-hidden="true">
              {done ? <Check size={14} strokeWidth={3} /> : index + 1}
            </span>
            <span className="sr-only">
              {`Step ${String(index + 1)}${labels?.[index] ? `: ${labels[index]}` : ''}${done ? ', done' : ''}`}
            </span>
            {labels?.[index] ? (
              <span className="step-dot-label" aria-hidden="true">
                {labels[index]}
              </span>
            ) : null}
          </li>
        );
      })}
    </ol>
  );
}
