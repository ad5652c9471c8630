// A goal's own page: where it lives, "Am I on pace?", the panels that apply, its sections and
// the dialogs that change it, in a wide and a phone arrangement drawn from one answer.
import { useState, type ReactNode } from 'react';
import type { GoalPageAnswer } from '../../core';
import { Segmented, useNarrow } from '../../components';
import { navigate, openCheckIn, usePlanStore } from '../../plan';
import type { PageProps } from '../definePage';
import { MeActionDialog } from './actionDialog/MeActionDialog';
import { MeActionsSection } from './actions/MeActionsSection';
import { CalendarSection } from './calendar/CalendarSection';
import { ConnectionsSection } from './connections/ConnectionsSection';
import { GoalNoticeBox } from './GoalNoticeBox';
import { GoalWordsList } from './hero/GoalWordsList';
import { Hero } from './hero/Hero';
import { JournalSection } from './journal/JournalSection';
import { MeasureDialog } from './measureDialog/MeasureDialog';
import { MoveDateDialog } from './moveDate/MoveDateDialog';
import { AdjustPanelView } from './panels/AdjustPanelView';
import { EvaluatePanelView } from './panels/EvaluatePanelView';
import { ProgressSection } from './progress/ProgressSection';
import { GoalSettingsDialog } from './settings/GoalSettingsDialog';
import { useGoalPage } from './useGoalPage';
import { WaysSection } from './ways/WaysSection';
import { WhereStrip } from './WhereStrip';
import './goal.css';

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

type PhonePart = 'progress' | 'ways' | 'actions' | 'journal';

const phoneParts: readonly { readonly value: PhonePart; readonly label: string }[] = [
  { value: 'progress', label: 'Progress' },
  { value: 'ways', label: 'Ways to know' },
  { value: 'actions', label: 'Actions' },
  { value: 'journal', label: 'Journal' },
];

export function GoalPage({ route }: PageProps) {
  const answer = useGoalPage(route.id ?? '');
  return answer === null ? <MissingGoal /> : <GoalScreen key={answer.id} answer={answer} />;
}

function GoalScreen({ answer }: { readonly answer: GoalPageAnswer }) {
  const phone = useNarrow();
  const goal = usePlanStore((state) => state.data.goals.find((g) => g.id === answer.id));
  const [dialog, setDialog] = useState<GoalDialog | null>(null);
  const [sixActive, setSixActive] = useState(false);
  const [part, setPart] = useState<PhonePart>('progress');
  const close = () => {
    setDialog(null);
  };
  const open = (next: GoalDialog) => () => {
    setDialog(next);
  };
  const hasMeasure = answer.firstDoMeasureId !== null;
  const lowerTarget = answer.lowerTargetMeasureId;

  const checkInButton = (large: boolean) =>
    answer.checkInMeasureId !== null && (
      <button
        type="button"
        className={large ? 'btn btn-primary goal-check-in-large' : 'btn btn-primary'}
        onClick={() => {
          if (answer.checkInMeasureId !== null) openCheckIn(answer.checkInMeasureId);
        }}
      >
        Check in
      </button>
    );
  const settingsButton = (
    <button type="button" className="btn" onClick={open({ kind: 'settings' })}>
      Goal settings
    </button>
  );
  const notice = answer.notice !== null && (
    <GoalNoticeBox
      goalId={answer.id}
      notice={answer.notice}
      phone={phone}
      sixActive={sixActive}
      onSixActive={() => {
        setSixActive(true);
      }}
    />
  );
  const words = <GoalWordsList words={answer.words} onAddWhy={open({ kind: 'settings' })} />;
  const panels = (
    <>
      {answer.evaluate !== null && (
        <EvaluatePanelView
          goalId={answer.id}
          panel={answer.evaluate}
          onMoreTime={open({ kind: 'moveDate' })}
        />
      )}
      {answer.adjust !== null && (
        <AdjustPanelView
          panel={answer.adjust}
          on={{
            addAction: open({ kind: 'action' }),
            moveDate: open({ kind: 'moveDate' }),
            lowerTarget:
              lowerTarget === null
                ? close
                : open({ kind: 'measure', measureId: lowerTarget, title: 'Lower my target' }),
          }}
        />
      )}
    </>
  );
  const noMeasure = (
    <div className="empty-state goal-no-measure">
      <h2>This goal has no way to know yet</h2>
      <p>
        If it cannot be measured, it is not yet a goal. Add a number to count and a target to aim
        for.
      </p>
      <button type="button" className="btn btn-primary" onClick={open({ kind: 'measure' })}>
        Add a way to know
      </button>
    </div>
  );
  const progress = <ProgressSection goalId={answer.id} progress={answer.progress} />;
  const calendar = answer.calendar !== null && <CalendarSection calendar={answer.calendar} />;
  const ways = (
    <WaysSection
      goalId={answer.id}
      ways={answer.ways}
      onAdd={open({ kind: 'measure' })}
      onEdit={(measureId) => {
        setDialog({ kind: 'measure', measureId });
      }}
    />
  );
  const actions = (
    <MeActionsSection
      goalId={answer.id}
      actions={answer.actions}
      onAdd={open({ kind: 'action' })}
      onEdit={(actionId) => {
        setDialog({ kind: 'action', actionId });
      }}
    />
  );
  const journal = <JournalSection goalId={answer.id} journal={answer.journal} />;
  const connections = <ConnectionsSection goalId={answer.id} connections={answer.connections} />;
  const shownPart: Record<PhonePart, ReactNode> = {
    progress: (
      <>
        {progress}
        {calendar}
      </>
    ),
    ways,
    actions,
    journal,
  };

  return (
    <article className={phone ? 'goal-page goal-phone' : 'goal-page goal-wide'}>
      {phone ? (
        <>
          {/* The top bar says "Goal"; the page names which one. */}
          <h1 className="goal-name">{answer.name}</h1>
          <WhereStrip strip={answer.strip} phone />
          {notice}
          <Hero hero={answer.hero} phone />
          <div className="goal-buttons">
            {checkInButton(true)}
            {settingsButton}
          </div>
          {panels}
          <section className="tile goal-words-tile" aria-label="The goal in my words">
            {words}
          </section>
          {hasMeasure ? (
            <>
              <Segmented
                label="Parts of this goal"
                options={phoneParts}
                value={part}
                onChange={setPart}
              />
              <div className="goal-part">{shownPart[part]}</div>
            </>
          ) : (
            noMeasure
          )}
          {connections}
        </>
      ) : (
        <>
          <WhereStrip strip={answer.strip} phone={false} />
          <header className="goal-heading">
            <h1 className="goal-name">{answer.name}</h1>
            <div className="goal-buttons">
              {settingsButton}
              {checkInButton(false)}
            </div>
          </header>
          {notice}
          <Hero hero={answer.hero} phone={false}>
            {words}
          </Hero>
          {panels}
          {hasMeasure ? (
            <div className="goal-columns">
              <div className="goal-column">
                {progress}
                {ways}
                {connections}
              </div>
              <div className="goal-column">
                {calendar}
                {actions}
                {journal}
              </div>
            </div>
          ) : (
            <>
              {noMeasure}
              {connections}
            </>
          )}
        </>
      )}
      {dialog?.kind === 'settings' && goal !== undefined && (
        <GoalSettingsDialog goal={goal} onClose={close} />
      )}
      {dialog?.kind === 'moveDate' && <MoveDateDialog goalId={answer.id} onClose={close} />}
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
    </article>
  );
}
