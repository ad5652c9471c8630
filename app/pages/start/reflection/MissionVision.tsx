// "My mission and vision": two sentences of the person's own, with examples to borrow. An
// example shows pressed while the field holds exactly its words, so editing a borrowed one by a
// single letter makes it the person's own.
import { Check } from 'lucide-react';
import { useState } from 'react';
import { GrowingTextArea, SupportCard } from '../../../components';
import { Term } from '../../../glossary';
import { setProfile, usePlanStore } from '../../../plan';
import { missionExamples, missionExamplesPerPage, visionExamples } from './questions';

const examplePages = Math.ceil(missionExamples.length / missionExamplesPerPage);

function Mission({ crisis }: { readonly crisis: boolean }) {
  const mission = usePlanStore((state) => state.data.profile.mission);
  // Starts on the first page each time the body is shown.
  const [page, setPage] = useState(0);
  const shown = missionExamples.slice(
    page * missionExamplesPerPage,
    (page + 1) * missionExamplesPerPage,
  );
  return (
    <div className="reflection-question">
      <label htmlFor="start-mission-input" className="reflection-label reflection-term">
        <Term term="mission" />
      </label>
      <GrowingTextArea
        id="start-mission-input"
        placeholder="My mission is..."
        value={mission}
        onChange={(text) => {
          setProfile({ mission: text });
        }}
      />
      {crisis ? <SupportCard /> : null}
      <div className="reflection-examples-head">
        <p className="reflection-hint">Borrow an example and make it yours</p>
        <button
          type="button"
          className="btn btn-quiet btn-small"
          onClick={() => {
            setPage((page + 1) % examplePages);
          }}
        >
          Show other examples
        </button>
      </div>
      <ul className="reflection-examples">
        {shown.map((example) => {
          const pressed = mission === example;
          return (
            <li key={example}>
              <button
                type="button"
                className="reflection-example"
                aria-pressed={pressed}
                onClick={() => {
                  setProfile({ mission: example });
                }}
              >
                {pressed ? <Check aria-hidden="true" size={16} strokeWidth={3} /> : null}
                <span>{example}</span>
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}

function Vision({ crisis }: { readonly crisis: boolean }) {
  const vision = usePlanStore((state) => state.data.profile.vision);
  return (
    <div id="start-vision" className="reflection-question">
      <label htmlFor="start-vision-input" className="reflection-label reflection-term">
        <Term term="vision" />
      </label>
      <GrowingTextArea
        id="start-vision-input"
        placeholder="My vision for me is..."
        value={vision}
        onChange={(text) => {
          setProfile({ vision: text });
        }}
      />
      {crisis ? <SupportCard /> : null}
      <p className="reflection-hint">Or start from one of these</p>
      <div className="chips reflection-vision-chips">
        {visionExamples.map((example) => (
          <button
            key={example.title}
            type="button"
            className="chip reflection-vision-chip"
            aria-pressed={vision === example.text}
            onClick={() => {
              setProfile({ vision: example.text });
            }}
          >
            {example.title}
          </button>
        ))}
      </div>
    </div>
  );
}

export function MissionVision({ crisis }: { readonly crisis: readonly string[] }) {
  return (
    <section
      id="start-mission"
      className="tile reflection-tile"
      aria-labelledby="start-mission-title"
    >
      <header className="reflection-tile-head">
        <h2 id="start-mission-title">My mission and vision</h2>
        <p>
          Your mission is what you are here to do. Your vision is the life you are working toward.
          Every goal in your plan traces back to them.
        </p>
      </header>
      <Mission crisis={crisis.includes('mission')} />
      <Vision crisis={crisis.includes('vision')} />
    </section>
  );
}
