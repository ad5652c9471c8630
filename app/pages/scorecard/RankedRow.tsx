// One ranked goal: its grip and rank, the goal with its ring and words, its change, the days
// left, and its tools.
import type { ReactNode } from 'react';
import { NotebookPen } from 'lucide-react';
import type { RankedGoalRow } from '../../core';
import { navigate } from '../../plan';
import {
  DaysLeftRing,
  Delta,
  Face,
  levelOf,
  Ring,
  TrendArrow,
  trendTone,
  viewWord,
} from '../../scoring';
import { GoalLink } from '../../components';

export interface RankedRowProps {
  readonly row: RankedGoalRow;
  readonly rankText: string;
  readonly grip: ReactNode;
  readonly first: boolean;
  readonly last: boolean;
  readonly onMove: (goalId: string, by: -1 | 1) => void;
  readonly buttonRef: (goalId: string, by: -1 | 1, node: HTMLButtonElement | null) => void;
}

export function RankedRow({ row, rankText, grip, first, last, onMove, buttonRef }: RankedRowProps) {
  const { view } = row;
  // The ring takes the colour of its face; a week under way or no score stays neutral.
  const level = view.provisional ? 'none' : levelOf(view.score);
  const colour = level === 'none' ? 'var(--face-none)' : `var(--face-${level})`;
  const trend = view.provisional ? null : view.trend;
  const good = trend === null || trend === 'level' ? null : trend === 'up';
  return (
    <div className="sc-row">
      <div className="sc-row-rank">
        {grip}
        <span className="sc-rank-text">{rankText}</span>
      </div>
      <GoalLink goalId={row.id} className="sc-row-goal">
        <Ring
          value={(view.score ?? 0) / 100}
          size={46}
          stroke={5}
          colour={colour}
          label={`${viewWord(view)}, ${row.scoreText}`}
        >
          <Face level={level} size={24} title="" />
        </Ring>
        <span className="sc-row-words">
          {row.area !== null && <span className="sc-row-area">{row.area}</span>}
          <span className="sc-row-name">{row.name}</span>
          <span className="sc-row-target">{row.target}</span>
          <span className="sc-row-status">
            {`${viewWord(view)}, ${row.scoreText}`}
            <span className="sc-row-line">{row.line}</span>
          </span>
        </span>
      </GoalLink>
      <span className={`sc-row-change tone-${trendTone(trend, good)}`}>
        <TrendArrow direction={trend} good={good} />
        <Delta delta={view.provisional ? null : view.delta} trend={trend} />
      </span>
      <DaysLeftRing daysLeft={row.daysLeft} totalDays={row.totalDays} size={46} />
      <div className="sc-row-tools">
        <button
          type="button"
          className="btn btn-quiet btn-small"
          aria-label={row.journalLabel}
          onClick={() => {
            navigate('notes');
          }}
        >
          <NotebookPen aria-hidden="true" size={16} />
          <span>{row.journalCount}</span>
        </button>
        <button
          type="button"
          className="btn btn-quiet btn-small"
          aria-label={`Move up: ${row.name}`}
          disabled={first}
          ref={(node) => {
            buttonRef(row.id, -1, node);
          }}
          onClick={() => {
            onMove(row.id, -1);
          }}
        >
          Move up
        </button>
        <button
          type="button"
          className="btn btn-quiet btn-small"
          aria-label={`Move down: ${row.name}`}
          disabled={last}
          ref={(node) => {
            buttonRef(row.id, 1, node);
          }}
          onClick={() => {
            onMove(row.id, 1);
          }}
        >
          Move down
        </button>
      </div>
    </div>
  );
}
