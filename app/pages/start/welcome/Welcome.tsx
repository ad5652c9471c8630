// What Getting Started shows while the example plan is loaded: what the app is for, the way to
// a plan of one's own, and the five steps that lead to it.
import {
  ArrowRight,
  Clock,
  ListOrdered,
  Lock,
  MessageCircleQuestion,
  UserRound,
  Users,
} from 'lucide-react';
import type { LucideIcon } from 'lucide-react';
import { ProductMark } from '../../../components';
import {
  navigate,
  scrollToTop,
  selectEffectiveScorecards,
  startFresh,
  usePlanStore,
} from '../../../plan';
import { Face, type FaceLevel } from '../../../scoring';
import './welcome.css';

const faces: readonly FaceLevel[] = ['slipping', 'soso', 'good', 'great'];

interface Step {
  readonly icon: LucideIcon;
  readonly name: string;
  readonly line: string;
}

const steps: readonly Step[] = [
  { icon: Lock, name: 'For My Eyes Only', line: 'A private look at where you are today.' },
  {
    icon: MessageCircleQuestion,
    name: 'Get to know me',
    line: 'Ten quick statements about your health and habits.',
  },
  { icon: UserRound, name: 'My profile', line: 'See yourself reflected back in a few lines.' },
  {
    icon: Users,
    name: 'Borrow goals',
    line: 'Keep the goals you like from three example people.',
  },
  {
    icon: ListOrdered,
    name: 'Choose and rank',
    line: 'Put what matters most first. Your dashboard opens.',
  },
];

function startOwnPlan(): void {
  // The plan becomes an empty one of the person's own; the page then shows the way through it.
  // When another plan is saved, storage asks which to keep.
  startFresh();
  scrollToTop();
}

export function Welcome() {
  const scorecards = usePlanStore(selectEffectiveScorecards);
  const first = scorecards[0]?.name ?? '';
  return (
    <article className="start-welcome">
      <section className="tile welcome-hero" aria-labelledby="welcome-title">
        <div className="welcome-art" aria-hidden="true">
          <ProductMark size={56} />
          <span className="welcome-faces">
            {faces.map((level) => (
              <Face key={level} level={level} size={26} title="" />
            ))}
          </span>
        </div>
        <h1 id="welcome-title">Make a plan that is yours</h1>
        <p className="welcome-lead">
          Tovrika is a scorecard for your whole life, written in everyday words. You pick a few
          goals you can measure, check in with one tap, and see on one screen whether you are on
          course.
        </p>
        <div className="welcome-actions">
          <button type="button" className="btn btn-primary" onClick={startOwnPlan}>
            Start my own plan
            <ArrowRight aria-hidden="true" size={18} />
          </button>
          <button
            type="button"
            className="btn"
            onClick={() => {
              navigate('home');
            }}
          >
            Keep exploring the example
          </button>
        </div>
        <p className="welcome-time">
          <Clock aria-hidden="true" size={18} />
          <span>
            About ten minutes. Your answers are saved as you go, so you can stop and come back.
          </span>
        </p>
        <p className="welcome-muted">
          Jordan&apos;s example plan is made up. Starting your own plan replaces it.
        </p>
      </section>
      <section className="tile welcome-steps" aria-labelledby="welcome-steps-title">
        <h2 id="welcome-steps-title">Five steps to a working dashboard</h2>
        <ol>
          {steps.map(({ icon: Icon, name, line }, i) => (
            <li key={name}>
              <span className="welcome-step-icon">
                <Icon aria-hidden="true" size={20} />
              </span>
              <span className="welcome-step-words">
                <strong>{`${String(i + 1)}. ${name}`}</strong>
                <span className="welcome-muted">{line}</span>
              </span>
            </li>
          ))}
        </ol>
        <p className="welcome-first">
          <strong>{`You start with ${first}.`}</strong> Add the other three whenever you are ready.
        </p>
        <ul className="chips welcome-chips" aria-label="Scorecards">
          {scorecards.map((scorecard) => (
            <li
              key={scorecard.id}
              className="chip sc-chip"
              style={{
                color: `var(--sc-${scorecard.id}-ink)`,
                ['--chip-sc' as string]: `var(--sc-${scorecard.id})`,
              }}
            >
              {scorecard.name}
            </li>
          ))}
        </ul>
      </section>
    </article>
  );
}
