// "How it connects": the plan as a strategy map, drawn from one answer of the core. Pressing
// a chip stores the link through the store; adding and opening goals go to their pages.
import { navigate, setGoalHelps, toast } from '../../plan';
import { Term } from '../../glossary';
import { MapBoard } from './MapBoard';
import { useMapPage } from './useMapPage';
import { WhyTile } from './WhyTile';
import './map.css';

function NothingToConnect() {
  return (
    <section className="empty-state map-empty" aria-labelledby="map-empty-title">
      <h2 id="map-empty-title">Nothing to connect yet</h2>
      <p>Add a goal or two and come back: the map shows how they support each other.</p>
      <button
        type="button"
        className="btn btn-primary"
        onClick={() => {
          navigate('plans');
        }}
      >
        Open Tovrika
      </button>
    </section>
  );
}

export function MapPage() {
  const answer = useMapPage();
  return (
    <article className="map-page">
      <div className="map-head">
        <h1>How it connects</h1>
        <p className="map-head-line">
          <Term term="map" explain /> of your plan: the foundation at the bottom, the result on top,
          and arrows for the goals that help each other. Pick a goal to draw them.
        </p>
      </div>
      {answer.empty ? (
        <NothingToConnect />
      ) : (
        <MapBoard
          answer={answer}
          onToggleHelp={(goalId, helps) => {
            const stored = setGoalHelps(goalId, helps);
            if (!stored.ok) toast(stored.error);
          }}
          onAddGoal={(scorecardId) => {
            navigate('newGoal', scorecardId);
          }}
          onOpenGoal={(goalId) => {
            navigate('goal', goalId);
          }}
        />
      )}
      <WhyTile />
    </article>
  );
}
