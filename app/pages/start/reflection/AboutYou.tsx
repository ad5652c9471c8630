// The name, today's mood and, inside the flow, the way past everything optional.
import { FacePicker } from '../../../components';
import { setProfile, setReflection, usePlanStore } from '../../../plan';

const nameErrorId = 'start-name-error';

export interface AboutYouProps {
  readonly nameError: boolean;
  // The counted mood, or null when none is stored or the stored one does not count.
  readonly mood: number | null;
  readonly onSkip?: (() => void) | undefined;
}

export function AboutYou({ nameError, mood, onSkip }: AboutYouProps) {
  const name = usePlanStore((state) => state.data.profile.name);
  const missing = nameError && name.trim() === '';
  return (
    <section className="tile reflection-tile reflection-about" aria-labelledby="start-about-title">
      <h2 id="start-about-title" className="sr-only">
        About you
      </h2>
      <div id="start-name" className="reflection-name">
        <label htmlFor="start-name-input" className="reflection-label">
          Your name
        </label>
        <input
          id="start-name-input"
          type="text"
          className="reflection-name-input"
          maxLength={60}
          autoComplete="given-name"
          placeholder="What should Tovrika call you?"
          value={name}
          aria-invalid={missing}
          aria-describedby={missing ? nameErrorId : undefined}
          onChange={(event) => {
            setProfile({ name: event.target.value });
          }}
        />
        {missing ? (
          <p id={nameErrorId} role="alert" className="reflection-error">
            Add your name to continue. It is the only thing this step needs.
          </p>
        ) : null}
      </div>
      <div className="reflection-mood">
        <p className="reflection-label">How are you feeling today?</p>
        <FacePicker
          label="Today's mood"
          value={mood}
          onChange={(value) => {
            setReflection('mood', value);
          }}
        />
      </div>
      {onSkip === undefined ? null : (
        <div className="reflection-skip">
          <p>Only your name is needed. Everything below is yours to answer now, later or never.</p>
          <button type="button" className="btn btn-quiet" onClick={onSkip}>
            Skip for now
          </button>
        </div>
      )}
    </section>
  );
}
