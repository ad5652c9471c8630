// A Getting Started run on screen: the step dots, the step's header, its body and the footer
// that moves the run on. The core keeps the run; this draws its view and turns presses into
// its methods. Finishing adds the goals to the plan through the store's actions.
import { ArrowLeft, ArrowRight, Check, Rocket } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { StepDots } from '../../../components';
import type { FlowView } from '../../../core';
import {
  addGoalFromDraft,
  completeOnboarding,
  markScorecardSetUp,
  navigate,
  scrollToTop,
  toast,
} from '../../../plan';
import type { ScorecardId } from '../../../plan';
import { focusAnchor } from '../focusAnchor';
import { KnowMeBody } from '../knowme/KnowMeBody';
import { ProfileBody } from '../profile/ProfileBody';
import { ReflectionBody } from '../reflection/ReflectionBody';
import { editTargets, type EditTarget } from '../targets';
import { BorrowStep } from './BorrowStep';
import { RankStep } from './RankStep';
import { useFlow, type Act } from './useFlow';
import './flow.css';

export interface FlowProps {
  readonly scorecardId: ScorecardId;
  readonly firstRun: boolean;
  // Back on the first step.
  readonly onExit: () => void;
}

export function Flow({ scorecardId, firstRun, onExit }: FlowProps) {
  const { view, act } = useFlow(scorecardId, firstRun);
  const titleRef = useRef<HTMLHeadingElement>(null);
  const pendingAnchor = useRef<string | null>(null);
  const shownIndex = useRef<number | null>(null);
  const finishing = useRef(false);
  const stepIndex = view?.stepIndex ?? null;

  // After a step change: to the answer a jump asked for, else to the top and the new title.
  useEffect(() => {
    if (stepIndex === null) return;
    const before = shownIndex.current;
    shownIndex.current = stepIndex;
    if (before === null || before === stepIndex) return;
    const anchor = pendingAnchor.current;
    pendingAnchor.current = null;
    if (anchor !== null) {
      const frame = requestAnimationFrame(() => {
        focusAnchor(anchor);
      });
      return () => {
        cancelAnimationFrame(frame);
      };
    }
    scrollToTop();
    titleRef.current?.focus({ preventScroll: true });
    return undefined;
  }, [stepIndex]);

  // A finished run has no view; the page is on its way Home.
  if (view === null) return null;

  const jump = (step: FlowView['step'], anchor: string | null, deeper = false) => {
    if (view.step === step && !deeper) {
      if (anchor !== null) focusAnchor(anchor);
      return;
    }
    pendingAnchor.current = anchor;
    act('start.jump', { step, deeper });
    if (view.step === step && anchor !== null) {
      requestAnimationFrame(() => {
        focusAnchor(anchor);
      });
    }
  };

  const next = () => {
    const focus = act('start.continue', {});
    if (typeof focus === 'string') focusAnchor(focus);
  };

  const back = () => {
    if (act('start.back', {}) === true) onExit();
  };

  const finish = () => {
    if (finishing.current) return;
    const goals = act('start.finish', {});
    if (goals === null || goals.length === 0) return;
    finishing.current = true;
    for (const goal of goals) addGoalFromDraft(goal.draft, { state: goal.state });
    markScorecardSetUp(view.scorecardId);
    completeOnboarding();
    toast(firstRun ? 'Your plan is ready' : `${view.scorecardName} is set up`, 'good');
    navigate('home');
  };

  const onEdit = (target: EditTarget) => {
    const { page, anchor } = editTargets[target];
    jump(page, anchor, target === 'deeper');
  };

  return (
    <article className="start-flow">
      <div className="start-flow-top">
        <StepDots
          current={view.stepIndex}
          total={view.steps.length}
          labels={view.steps.map((step) => step.name)}
        />
        {view.showChip && (
          <span className={`chip start-flow-chip sc-chip-${view.scorecardId}`}>
            {view.scorecardName}
          </span>
        )}
      </div>
      <header className="start-header">
        <h1 ref={titleRef} tabIndex={-1}>
          {view.title}
        </h1>
        <p>{view.subtitle}</p>
      </header>
      <StepBody
        view={view}
        act={act}
        next={next}
        onEdit={onEdit}
        onWriteLines={
          firstRun
            ? () => {
                jump('reflection', 'start-goals');
              }
            : null
        }
        onBorrow={() => {
          jump('borrow', null);
        }}
      />
      <footer className="start-footer start-flow-footer" role="group" aria-label="Step controls">
        <button
          type="button"
          className="btn"
          onClick={back}
          aria-label={view.stepIndex === 0 ? view.exitLabel : undefined}
        >
          <ArrowLeft aria-hidden="true" size={18} />
          Back
        </button>
        <span className="start-flow-status" aria-live="polite">
          {view.status !== null && (
            <>
              {view.status.tick && <Check aria-hidden="true" size={16} />}
              {view.status.text}
            </>
          )}
        </span>
        <span className="start-flow-go">
          {view.skip && (
            <button type="button" className="btn btn-quiet" onClick={next}>
              Skip for now
            </button>
          )}
          <button type="button" className="btn btn-primary" onClick={view.last ? finish : next}>
            {view.last ? (
              <Rocket aria-hidden="true" size={18} />
            ) : (
              <ArrowRight aria-hidden="true" size={18} />
            )}
            {view.nextLabel}
          </button>
        </span>
      </footer>
    </article>
  );
}

interface StepBodyProps {
  readonly view: FlowView;
  readonly act: Act;
  readonly next: () => void;
  readonly onEdit: (target: EditTarget) => void;
  readonly onWriteLines: (() => void) | null;
  readonly onBorrow: () => void;
}

function StepBody({ view, act, next, onEdit, onWriteLines, onBorrow }: StepBodyProps) {
  switch (view.step) {
    case 'reflection':
      return <ReflectionBody nameError={view.nameError} onSkip={next} />;
    case 'knowme':
      return (
        <KnowMeBody
          // Asked for the deeper questions while on this step, the disclosure opens anew.
          key={String(view.openDeeper)}
          scorecards={[view.scorecardId]}
          withStyle={view.firstRun}
          deeperOpen={view.openDeeper}
        />
      );
    case 'profile':
      return <ProfileBody onEdit={onEdit} />;
    case 'borrow':
      return view.borrow ? (
        <BorrowStep view={view.borrow} act={act} onWriteLines={onWriteLines} />
      ) : null;
    case 'rank':
      return view.rank ? <RankStep view={view.rank} act={act} onBorrow={onBorrow} /> : null;
  }
}
