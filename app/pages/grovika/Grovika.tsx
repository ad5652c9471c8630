// Group plans live with the group on the hosted service, which this build does not reach:
// the pages say what a Grovika is and where to start one.
import { ChevronLeft } from 'lucide-react';
import { navigate } from '../../plan';
import { GroupMark } from '../../components';
import type { PageProps } from '../definePage';

const howItWorks = [
  'One person starts it and names what it is for. The four scorecards start out fitted to the kind of group.',
  "Members join with the invite code. Everyone sees the goals; each person's check-ins are their own.",
  "The group's dashboard is the average of its members: a face per goal, a face per scorecard, one for the whole plan.",
  'One Grovika comes with Tovrika. A team of five or more, each on Tovrika, shares as many as it needs.',
];

const lead =
  "A plan two or more of you share: the same scorecard, with shared goals, each person's own check-ins, and one dashboard for the group.";
const needsAccount =
  "A group's plan lives with the group, so it is kept on the Tovrika service. Open Tovrika in your browser and sign in to start one or join one.";

export function GrovikaList() {
  return (
    <section className="hosted-page">
      <header className="hosted-head">
        <span className="hosted-mark">
          <GroupMark size={40} />
        </span>
        <h1>Grovika</h1>
        <p className="lead">{lead}</p>
      </header>
      <div className="tile tile-muted">
        <h2>Grovika needs your account</h2>
        <p>{needsAccount}</p>
      </div>
      <div className="tile">
        <h2>How a Grovika works</h2>
        <ol className="numbered">
          {howItWorks.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ol>
      </div>
    </section>
  );
}

export function GrovikaGroup() {
  const toList = () => {
    navigate('grovika');
  };
  return (
    <section className="hosted-page">
      <a
        className="back-link"
        href="#grovika"
        onClick={(event) => {
          event.preventDefault();
          toList();
        }}
      >
        <ChevronLeft size={18} aria-hidden />
        Grovika
      </a>
      <div className="tile tile-muted">
        <p>Grovika needs the Tovrika service. Open Tovrika in your browser and sign in.</p>
        <button type="button" className="btn btn-primary" onClick={toList}>
          All my Grovika
        </button>
      </div>
    </section>
  );
}

// The list of groups, or one group's page when the address names a group.
export function Grovika({ route }: PageProps) {
  return route.id === undefined ? <GrovikaList /> : <GrovikaGroup />;
}
