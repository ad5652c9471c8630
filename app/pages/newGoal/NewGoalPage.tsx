// "New goal": a sentence, a library goal or the person's own typing fills one goal card,
// checked against SMART as it changes, and saved as a goal only when "Save goal" is pressed.
import { ChevronLeft } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { call } from '../../core';
import { useNarrow } from '../../components';
import { addGoalFromDraft, isScorecardId, navigate, toast } from '../../plan';
import type { ScorecardId } from '../../plan';
import type { PageProps } from '../definePage';
import { CardSection } from './CardSection';
import { LibraryPicker } from './picker/LibraryPicker';
import { SmartSection } from './SmartSection';
import { StartTile } from './StartTile';
import { must, useGoalCard } from './useGoalCard';
import './newGoal.css';

const settle = 60;

function smoothly(): ScrollBehavior {
  const reduced =
    typeof window.matchMedia === 'function' &&
    window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  return reduced ? 'auto' : 'smooth';
}

// The reader builds its patterns on its first sentence, which takes a third of a second in
// WebAssembly; doing it while the page sits idle keeps that out of the first "Draft it".
function warmReaderWhenIdle(): () => void {
  const read = () => {
    call('goals.readSentence', { sentence: 'Walk 30 minutes a day' });
  };
  if (typeof window.requestIdleCallback === 'function') {
    const handle = window.requestIdleCallback(read, { timeout: 2000 });
    return () => {
      window.cancelIdleCallback(handle);
    };
  }
  const timer = window.setTimeout(read, 300);
  return () => {
    window.clearTimeout(timer);
  };
}

export function NewGoalPage({ route }: PageProps) {
  const routeScorecard: ScorecardId | null = isScorecardId(route.id) ? route.id : null;
  const narrow = useNarrow();
  const state = useGoalCard(routeScorecard);
  const { card, view } = state;
  const [picking, setPicking] = useState(false);
  const cardRef = useRef<HTMLElement>(null);
  useEffect(warmReaderWhenIdle, []);
  const backName =
    view.scorecards.find((scorecard) => scorecard.id === routeScorecard)?.name ?? 'Tovrika';

  const leave = () => {
    if (routeScorecard === null) navigate('plans');
    else navigate('scorecard', routeScorecard);
  };
  const showCard = () => {
    window.setTimeout(() => {
      cardRef.current?.scrollIntoView({ behavior: smoothly(), block: 'start' });
    }, settle);
  };
  const draft = (sentence: string): boolean => {
    const filled = must('builder.fillFromSentence', { card, sentence, hint: routeScorecard });
    if (filled === null) return false;
    state.fill(filled, 'sentence');
    showCard();
    return true;
  };
  const pick = (libraryId: string) => {
    state.fill(must('builder.fillFromLibrary', { card, libraryId }), 'library');
    setPicking(false);
    showCard();
  };
  const save = () => {
    if (view.draft === null) {
      state.setShowProblems(true);
      window.setTimeout(() => {
        const first = cardRef.current?.querySelector<HTMLElement>(
          '[aria-invalid="true"], [data-list-problem]',
        );
        if (first === null || first === undefined) return;
        first.scrollIntoView({ behavior: smoothly(), block: 'center' });
        if (first.matches('input, textarea, select')) first.focus({ preventScroll: true });
      }, settle);
      return;
    }
    const saved = addGoalFromDraft(view.draft);
    if (!saved.ok) {
      toast(saved.error);
      return;
    }
    toast(saved.value.state === 'later' ? view.laterToast : view.savedToast, 'good');
    navigate('goal', saved.value.id);
  };

  return (
    <article className="new-goal">
      <nav aria-label="Back">
        <a
          className="back-link"
          href={routeScorecard === null ? '#plans' : `#scorecard/${routeScorecard}`}
          onClick={(event) => {
            event.preventDefault();
            leave();
          }}
        >
          <ChevronLeft size={18} aria-hidden />
          {backName}
        </a>
      </nav>
      <header className="new-goal-header">
        <h1 className={narrow ? 'sr-only' : undefined}>New goal</h1>
        <p className="lead">
          Say it in a sentence, pick one from the library, or fill in the card yourself. Nothing is
          saved until you press Save goal.
        </p>
      </header>
      <StartTile
        examples={view.examples}
        onDraft={draft}
        onOpenLibrary={() => {
          setPicking(true);
        }}
      />
      <CardSection
        ref={cardRef}
        state={state}
        onScorecard={(scorecardId) => {
          state.setCard(must('builder.chooseScorecard', { card, scorecardId }));
        }}
      />
      <SmartSection smart={view.smart} />
      <footer className="new-goal-foot">
        {state.showProblems && view.problemCount > 0 ? (
          <p role="alert" className="new-goal-error">
            {view.problemsLine}
          </p>
        ) : view.full ? (
          <p className="new-goal-full">{view.fullLine}</p>
        ) : null}
        <div className="new-goal-buttons">
          <button type="button" className="btn" onClick={leave}>
            Cancel
          </button>
          <button type="button" className="btn btn-primary new-goal-save" onClick={save}>
            Save goal
          </button>
        </div>
      </footer>
      {picking ? (
        <LibraryPicker
          scorecardId={card.scorecardId}
          onPick={pick}
          onClose={() => {
            setPicking(false);
          }}
        />
      ) : null}
    </article>
  );
}
