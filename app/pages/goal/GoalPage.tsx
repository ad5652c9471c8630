// The goal page until its own screen comes: a goal that is no longer in the plan (an old link,
// a removed goal) already gets the state it will keep.
import { navigate, usePlanStore } from '../../plan';
import { useNarrow } from '../../components';
import type { PageProps } from '../definePage';
import { NotBuilt } from '../NotBuilt';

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

export function GoalPage({ route }: PageProps) {
  const exists = usePlanStore((state) => state.data.goals.some((goal) => goal.id === route.id));
  return exists ? <NotBuilt title="Goal" /> : <MissingGoal />;
}
