// One scorecard's editor: its name, its question, its areas and its colour, each change stored
// at once. The fields show what is typed; the core keeps the trimmed text.
import { Check, X } from 'lucide-react';
import { useId, useState } from 'react';
import { FormField } from '../../components';
import { call } from '../../core';
import type { AreasAnswer, ScorecardEditorWords, ScorecardEditors } from '../../core';
import { setScorecard, toast, type EffectiveScorecard, type ScorecardSetup } from '../../plan';

// Empty fields are the core's word for "the built-in one": all four remove the setup.
const builtInFields = { name: '', question: '', areas: [], hue: '' } as const;

function store(scorecard: EffectiveScorecard, fields: Partial<ScorecardSetup>): void {
  const done = setScorecard(scorecard.id, fields);
  if (!done.ok) toast(done.error);
}

// A text of the setup: stored on every change; left blank, the built-in text comes back.
function SetupText({
  scorecard,
  field,
  label,
  limit,
  hint,
}: {
  readonly scorecard: EffectiveScorecard;
  readonly field: 'name' | 'question';
  readonly label: string;
  readonly limit: number;
  readonly hint: string;
}) {
  const id = useId();
  const [typed, setTyped] = useState(scorecard[field]);
  return (
    <FormField label={label} htmlFor={id} hint={hint}>
      <input
        id={id}
        className="input"
        value={typed}
        maxLength={limit}
        onChange={(event) => {
          setTyped(event.target.value);
          store(scorecard, { [field]: event.target.value });
        }}
        onBlur={() => {
          if (typed.trim() !== '') return;
          store(scorecard, { [field]: '' });
          setTyped(scorecard[field]);
        }}
      />
    </FormField>
  );
}

// Stores the areas the core answered, or says why it refused them.
function storeAreas(
  scorecard: EffectiveScorecard,
  answer: { ok: true; value: AreasAnswer } | { ok: false; error: string },
): boolean {
  if (!answer.ok) {
    toast(answer.error);
    return false;
  }
  if ('refused' in answer.value) {
    toast(answer.value.refused);
    return false;
  }
  store(scorecard, { areas: answer.value.areas });
  return true;
}

function Areas({
  scorecard,
  areaLimit,
}: {
  readonly scorecard: EffectiveScorecard;
  readonly areaLimit: number;
}) {
  const fieldId = useId();
  const labelId = useId();
  const [typed, setTyped] = useState('');

  function add(): void {
    if (storeAreas(scorecard, call('scorecards.withArea', { id: scorecard.id, typed }))) {
      setTyped('');
    }
  }

  function remove(area: string): void {
    storeAreas(scorecard, call('scorecards.withoutArea', { id: scorecard.id, area }));
  }

  return (
    <div className="field">
      <span className="field-label" id={labelId}>
        Areas inside it
      </span>
      <ul className="chips settings-areas" aria-labelledby={labelId}>
        {scorecard.areas.map((area) => (
          <li key={area} className="chip">
            {area}
            <button
              type="button"
              className="settings-area-remove"
              aria-label={`Remove the area ${area}`}
              onClick={() => {
                remove(area);
              }}
            >
              <X aria-hidden size={14} />
            </button>
          </li>
        ))}
      </ul>
      <form
        className="settings-area-add"
        onSubmit={(event) => {
          event.preventDefault();
          if (typed.trim() !== '') add();
        }}
      >
        <label htmlFor={fieldId} className="sr-only">
          New area
        </label>
        <input
          id={fieldId}
          className="input"
          placeholder="Add an area"
          maxLength={areaLimit}
          value={typed}
          onChange={(event) => {
            setTyped(event.target.value);
          }}
        />
        <button type="submit" className="btn btn-small" disabled={typed.trim() === ''}>
          Add
        </button>
      </form>
    </div>
  );
}

function Colours({
  scorecard,
  colours,
}: {
  readonly scorecard: EffectiveScorecard;
  readonly colours: ScorecardEditors['colours'];
}) {
  const name = useId();
  return (
    <fieldset className="field settings-colours">
      <legend className="field-label">Color</legend>
      <div className="settings-colour-list">
        {colours.map((colour) => {
          const chosen = colour.hue === scorecard.hue;
          return (
            <label key={colour.hue} className="settings-colour">
              <input
                type="radio"
                name={name}
                value={colour.hue}
                checked={chosen}
                onChange={() => {
                  store(scorecard, { hue: colour.hue });
                }}
              />
              <span
                className="settings-swatch"
                style={{ background: `var(--hue-${colour.hue})` }}
                aria-hidden
              >
                {chosen && <Check size={14} />}
              </span>
              {colour.word}
            </label>
          );
        })}
      </div>
    </fieldset>
  );
}

export interface ScorecardEditorProps {
  readonly scorecard: EffectiveScorecard;
  readonly editors: ScorecardEditors;
  readonly words: ScorecardEditorWords;
}

export function ScorecardEditor({ scorecard, editors, words }: ScorecardEditorProps) {
  const headingId = useId();
  // A new round of fields after going back to the built-in setup, so they show it.
  const [round, setRound] = useState(0);
  return (
    <article className={`settings-editor settings-sc-${scorecard.id}`} aria-labelledby={headingId}>
      <h3 id={headingId} className="settings-editor-name">
        {scorecard.name}
        {scorecard.custom && <span className="chip settings-yours">Yours</span>}
      </h3>
      <SetupText
        key={`name-${String(round)}`}
        scorecard={scorecard}
        field="name"
        label="Name"
        limit={editors.nameLimit}
        hint={words.nameHint}
      />
      <SetupText
        key={`question-${String(round)}`}
        scorecard={scorecard}
        field="question"
        label="The question it answers"
        limit={editors.questionLimit}
        hint={words.questionHint}
      />
      <Areas scorecard={scorecard} areaLimit={editors.areaLimit} />
      <Colours scorecard={scorecard} colours={editors.colours} />
      {scorecard.custom && (
        <button
          type="button"
          className="btn btn-quiet btn-small"
          onClick={() => {
            store(scorecard, builtInFields);
            setRound(round + 1);
          }}
        >
          {words.backLabel}
        </button>
      )}
    </article>
  );
}
