// "Pick from the library": the goal builder's way to start from a ready-made goal. The core
// searches and names everything; this dialog keeps the state of its tools and draws the one
// answer it gets for them.
import { useId, useRef, useState, type CSSProperties } from 'react';
import { Search } from 'lucide-react';
import { call } from '../../../core';
import type { LibraryPickerGoal, LibraryPickerView } from '../../../core/goals-types';
import { Dialog } from '../../../components';
import { usePlanStore, type ScorecardId } from '../../../plan';
import './picker.css';

export interface LibraryPickerProps {
  // Where the picker starts; the person may look through the other scorecards from there.
  readonly scorecardId: ScorecardId;
  readonly onPick: (libraryId: string) => void;
  readonly onClose: () => void;
}

function searchLibrary(
  scorecardId: ScorecardId,
  area: string | null,
  text: string,
): LibraryPickerView {
  const answer = call('goals.searchLibrary', { scorecardId, area, text });
  // The page's boundary shows a failure; a list drawn from half an answer would mislead.
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

// The scorecard's own colours, as every scorecard chip wears them.
function scorecardColours(id: ScorecardId): CSSProperties {
  return {
    color: `var(--sc-${id}-ink)`,
    ['--chip-sc' as string]: `var(--sc-${id})`,
    ['--chip-sc-soft' as string]: `var(--sc-${id}-soft)`,
  };
}

function GoalButton({
  goal,
  onPick,
}: {
  readonly goal: LibraryPickerGoal;
  readonly onPick: (libraryId: string) => void;
}) {
  // The button is named by all it shows, so that a person who says what they see can press
  // it by voice. The spaces between the parts take no room in the layout, but keep their
  // words apart in that name.
  return (
    <li>
      <button
        type="button"
        className="picker-goal"
        onClick={() => {
          onPick(goal.id);
        }}
      >
        <strong className="picker-goal-name">{goal.name}</strong>{' '}
        <span className="picker-goal-want">{goal.want}</span>{' '}
        <span className="chips">
          {goal.targetWords !== '' ? (
            <span className="chip picker-goal-target">{goal.targetWords}</span>
          ) : null}{' '}
          <span className="chip">{goal.area}</span>
        </span>
      </button>
    </li>
  );
}

function NoMatch({
  view,
  onChoose,
}: {
  readonly view: LibraryPickerView;
  readonly onChoose: (id: ScorecardId) => void;
}) {
  return (
    <div className="picker-empty">
      <h3>No match in {view.scorecard.name}</h3>
      {view.elsewhere.length > 0 ? (
        <>
          <p>The same search finds goals in another scorecard.</p>
          <div className="chips">
            {view.elsewhere.map((other) => (
              <button
                key={other.id}
                type="button"
                className="btn btn-small"
                onClick={() => {
                  onChoose(other.id);
                }}
              >
                {other.name}: {other.count}
              </button>
            ))}
          </div>
        </>
      ) : (
        <p>Try a shorter word, or close this and say your goal in a sentence instead.</p>
      )}
    </div>
  );
}

export function LibraryPicker({ scorecardId, onPick, onClose }: LibraryPickerProps) {
  const [chosen, setChosen] = useState<ScorecardId>(scorecardId);
  const [area, setArea] = useState<string | null>(null);
  const [text, setText] = useState('');
  // The scorecards' names and areas are the person's: the picker is drawn again when they
  // change, and each draw is one answer of the core.
  usePlanStore((state) => state.data.scorecards);
  const view = searchLibrary(chosen, area, text);

  // Switching from the "no match" buttons takes those buttons away; the chip of the scorecard
  // switched to keeps the keyboard where the change shows.
  const chips = useRef(new Map<ScorecardId, HTMLButtonElement>());

  function choose(id: ScorecardId): void {
    setChosen(id);
    setArea(null);
  }

  const searchId = useId();
  return (
    <Dialog
      wide
      title="Pick from the library"
      subtitle={`${view.total} ready-made goals. Pick one as a starting point, then change any word or number.`}
      onClose={onClose}
      className="picker"
    >
      <div className="picker-tools">
        <div role="group" aria-label="Scorecard" className="chips">
          {view.scorecards.map((scorecard) => (
            <button
              key={scorecard.id}
              ref={(button) => {
                if (button === null) chips.current.delete(scorecard.id);
                else chips.current.set(scorecard.id, button);
              }}
              type="button"
              className="chip sc-chip"
              aria-pressed={scorecard.id === chosen}
              style={scorecardColours(scorecard.id)}
              onClick={() => {
                choose(scorecard.id);
              }}
            >
              {scorecard.name}
            </button>
          ))}
        </div>
        <div className="picker-search">
          <label htmlFor={searchId} className="sr-only">
            Search the library
          </label>
          <Search className="picker-search-icon" size={18} aria-hidden="true" />
          <input
            id={searchId}
            type="search"
            placeholder="Search, like sleep or saving"
            autoComplete="off"
            value={text}
            onChange={(event) => {
              setText(event.target.value);
            }}
          />
        </div>
        <div role="group" aria-label="Area" className="chips">
          <button
            type="button"
            className="chip chip-toggle"
            aria-pressed={area === null}
            onClick={() => {
              setArea(null);
            }}
          >
            All areas
          </button>
          {view.areas.map((name) => (
            <button
              key={name}
              type="button"
              className="chip chip-toggle"
              aria-pressed={area === name}
              onClick={() => {
                setArea(name);
              }}
            >
              {name}
            </button>
          ))}
        </div>
      </div>
      {view.goals.length > 0 ? (
        <ul className="picker-list">
          {view.goals.map((goal) => (
            <GoalButton key={goal.id} goal={goal} onPick={onPick} />
          ))}
        </ul>
      ) : null}
      {/* Present all along, so that a search that stops finding anything is announced. */}
      <div role="status">
        {view.goals.length === 0 ? (
          <NoMatch
            view={view}
            onChoose={(id) => {
              choose(id);
              chips.current.get(id)?.focus();
            }}
          />
        ) : null}
      </div>
    </Dialog>
  );
}
