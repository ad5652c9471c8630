// "Get to know me": ten statements per scorecard, the three style questions and, behind a
// disclosure, the personality statements. Every tap is written to the plan at once.
import { ChevronDown } from 'lucide-react';
import { useState } from 'react';
import { AgreeScale } from '../../../components';
import { selectEffectiveScorecards, setAssessment, setStyle, usePlanStore } from '../../../plan';
import type { ScorecardId } from '../../../plan';
import { PersonalityQuestions } from './PersonalityQuestions';
import { knowMeQuestions, useKnowMeSummary } from './useKnowMe';
import './knowme.css';

export interface KnowMeBodyProps {
  readonly scorecards: readonly ScorecardId[];
  // The style questions and the personality disclosure.
  readonly withStyle: boolean;
  readonly deeperOpen: boolean;
}

export function KnowMeBody({ scorecards, withStyle, deeperOpen }: KnowMeBodyProps) {
  return (
    <div className="knowme">
      <div id="start-statements" className="knowme-tiles">
        {scorecards.map((id) => (
          <StatementsTile key={id} scorecardId={id} />
        ))}
      </div>
      {withStyle && <StyleTile />}
      {withStyle && <DeeperDisclosure startsOpen={deeperOpen} />}
    </div>
  );
}

function StatementsTile({ scorecardId }: { scorecardId: ScorecardId }) {
  const scorecard = usePlanStore((state) =>
    selectEffectiveScorecards(state).find((s) => s.id === scorecardId),
  );
  const assessment = usePlanStore((state) => state.data.assessment);
  const summary = useKnowMeSummary();
  const statements = knowMeQuestions().statements.filter((s) => s.scorecardId === scorecardId);
  const name = scorecard?.name ?? scorecardId;
  const headingId = `start-statements-${scorecardId}`;
  return (
    <section
      className="tile knowme-tile"
      aria-labelledby={headingId}
      style={{ borderTopColor: `var(--sc-${scorecardId})` }}
    >
      <header className="knowme-head">
        <div>
          <h2 id={headingId}>{name}</h2>
          <p className="knowme-sub">{scorecard?.question} Tap how much you agree with each line.</p>
        </div>
        <span className="chip knowme-count" aria-live="polite">
          {summary.answered[scorecardId]} of {statements.length} answered
        </span>
      </header>
      <ol className="knowme-list">
        {statements.map((statement) => (
          <li key={statement.id} className="knowme-item">
            <p className="knowme-text" id={`start-${statement.id}`}>
              {statement.text}
            </p>
            <AgreeScale
              label={statement.text}
              value={assessment[statement.id] ?? null}
              onChange={(value) => {
                setAssessment(statement.id, value);
              }}
            />
          </li>
        ))}
      </ol>
    </section>
  );
}

function StyleTile() {
  const style = usePlanStore((state) => state.data.style);
  return (
    <section id="start-style" className="tile knowme-tile" aria-labelledby="start-style-title">
      <header className="knowme-head">
        <div>
          <h2 id="start-style-title">My style</h2>
          <p className="knowme-sub">
            Three quick ones about how you run. They help Tovrika suggest things that suit you.
          </p>
        </div>
      </header>
      <ol className="knowme-list">
        {knowMeQuestions().styleQuestions.map((question) => (
          <li key={question.id} className="knowme-item">
            <p className="knowme-text">{question.question}</p>
            <AgreeScale
              label={question.question}
              ends={[question.firstEnd, question.secondEnd]}
              value={style[question.id] ?? null}
              onChange={(value) => {
                setStyle(question.id, value);
              }}
            />
          </li>
        ))}
      </ol>
    </section>
  );
}

function DeeperDisclosure({ startsOpen }: { startsOpen: boolean }) {
  const [open, setOpen] = useState(startsOpen);
  const summary = useKnowMeSummary();
  return (
    <section id="start-deeper" className="tile knowme-deeper">
      <button
        type="button"
        className="knowme-disclosure"
        aria-expanded={open}
        aria-controls="start-deeper-questions"
        onClick={() => {
          setOpen(!open);
        }}
      >
        <span>
          <span className="knowme-deeper-title">Want to go deeper?</span>
          <span className="knowme-sub">{summary.deeperLine}</span>
        </span>
        <ChevronDown aria-hidden="true" className="knowme-chevron" size={20} />
      </button>
      {open && (
        <div id="start-deeper-questions">
          <PersonalityQuestions />
        </div>
      )}
    </section>
  );
}
