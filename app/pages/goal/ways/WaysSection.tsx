// The ways-to-know section: each measure with last week, this week and its buttons.
import { Pencil } from 'lucide-react';
import type { GoalWays, GoalWaysMeasure } from '../../../core';
import { Term } from '../../../glossary';
import { openCheckIn } from '../../../plan';
import { FaceBadge } from '../../../scoring';
import { Facts } from '../progress/Facts';
import { RoleChip } from '../progress/RoleChip';
import '../progress/progress.css';

export interface WaysSectionProps {
  readonly goalId: string;
  readonly ways: GoalWays;
  readonly onAdd: () => void;
  readonly onEdit: (measureId: string) => void;
}

export function WaysSection({ ways, onAdd, onEdit }: WaysSectionProps) {
  return (
    <section className="goal-section goal-ways">
      <div className="goal-section-head">
        <h2>
          <Term term="measure" explain />
        </h2>
        <p className="goal-section-side">{ways.side}</p>
      </div>
      <ul className="goal-ways-list">
        {ways.measures.map((measure) => (
          <Way key={measure.id} measure={measure} onEdit={onEdit} />
        ))}
      </ul>
      <div>
        <button type="button" className="btn btn-quiet" onClick={onAdd}>
          Add another way to know
        </button>
      </div>
    </section>
  );
}

interface WayProps {
  readonly measure: GoalWaysMeasure;
  readonly onEdit: (measureId: string) => void;
}

function Way({ measure, onEdit }: WayProps) {
  return (
    <li className="goal-way">
      <div className="goal-way-head">
        <RoleChip role={measure.role} />
        <h3>{measure.label}</h3>
        <div className="goal-way-side">
          {measure.chip !== null ? (
            <span className="chip">{measure.chip}</span>
          ) : (
            <FaceBadge score={measure.score} />
          )}
          <button
            type="button"
            className="btn btn-small"
            aria-label={measure.checkInName}
            onClick={() => {
              openCheckIn(measure.id);
            }}
          >
            Check in
          </button>
          <button
            type="button"
            className="icon-btn"
            aria-label={measure.editName}
            title={measure.editName}
            onClick={() => {
              onEdit(measure.id);
            }}
          >
            <Pencil size={16} aria-hidden="true" />
          </button>
        </div>
      </div>
      <Facts facts={measure.facts} />
    </li>
  );
}
