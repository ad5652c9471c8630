// A goal's own page: where it lives, "Am I on pace?", the panels that apply, its sections and
// the dialogs that change it, in a wide and a phone arrangement.
import { useState } from 'react';
import type { GoalPageAnswer } from '../../core';
import { navigate } from '../../plan';
import { useNarrow } from '../../components';
import type { PageProps } from '../definePage';
import { MeActionDialog } from './actionDialog/MeActionDialog';
import { MeActionsSection } from './actions/MeActionsSection';
import { CalendarSection } from './calendar/CalendarSection';
import { ConnectionsSection } from './connections/ConnectionsSection';
import { JournalSection } from './journal/JournalSection';
import { MeasureDialog } from './measureDialog/MeasureDialog';
import { ProgressSection } from './progress/ProgressSection';
import { useGoalPage } from './useGoalPage';
import { WaysSection } from './ways/WaysSection';

export function MissingGoal() {
  const narrow = useNarrow();
  return (
    <section className="missing-goal">
      {!narrow && <h1>Goal not found</h1>}
      <div className="empty-state">
        <h2>This goal is not in your plan</h2>
        <p>
          It may have been removed, or the link is an old one. Your scorecards and goals are all in
          Tovrika.
        </p>
        <button
          type="button"
          className="btn btn-primary"
          onClick={() => {
            navigate('plans');
          }}
        >
          Go to Tovrika
        </button>
      </div>
    </section>
  );
}

// One dialog at a time; closing it returns to the page.
export type GoalDialog =
  | { readonly kind: 'settings' }
  | { readonly kind: 'moveDate' }
  | { readonly kind: 'measure'; readonly measureId?: string; readonly title?: string }
  | { readonly kind: 'action'; readonly actionId?: string };

export function GoalPage({ route }: PageProps) {
  const answer = useGoalPage(route.id ?? '');
  return answer === null ? <MissingGoal /> : <GoalScreen key={answer.id} answer={answer} />;
}

function GoalScreen({ answer }: { readonly answer: GoalPageAnswer }) {
  const [dialog, setDialog] = useState<GoalDialog | null>(null);
  const close = () => {
    setDialog(null);
  };
  return (
    <div className="goal-page">
      <ProgressSection goalId={answer.id} progress={answer.progress} />
      <WaysSection
        goalId={answer.id}
        ways={answer.ways}
        onAdd={() => {
          setDialog({ kind: 'measure' });
        }}
        onEdit={(measureId) => {
          setDialog({ kind: 'measure', measureId });
        }}
      />
      {answer.calendar !== null && <CalendarSection calendar={answer.calendar} />}
      <MeActionsSection
        goalId={answer.id}
        actions={answer.actions}
        onAdd={() => {
          setDialog({ kind: 'action' });
        }}
        onEdit={(actionId) => {
          setDialog({ kind: 'action', actionId });
        }}
      />
      <JournalSection goalId={answer.id} journal={answer.journal} />
      <ConnectionsSection goalId={answer.id} connections={answer.connections} />
      {dialog?.kind === 'measure' && (
        <MeasureDialog
          goalId={answer.id}
          {...(dialog.measureId !== undefined && { measureId: dialog.measureId })}
          {...(dialog.title !== undefined && { title: dialog.title })}
          onClose={close}
        />
      )}
      {dialog?.kind === 'action' && (
        <MeActionDialog
          goalId={answer.id}
          {...(dialog.actionId !== undefined && { actionId: dialog.actionId })}
          onClose={close}
        />
      )}
    </div>
  );
}
