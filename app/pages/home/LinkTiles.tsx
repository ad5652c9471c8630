// Links to the group-plan and community pages of the hosted service.
import { navigate } from '../../plan';
import { GroupMark } from '../../components';

export function WeTile({ compact = false }: { compact?: boolean }) {
  return (
    <section
      className={
        compact ? 'tile home-tile home-link home-link-compact' : 'tile home-tile home-link'
      }
    >
      <button
        type="button"
        className="home-link-open"
        onClick={() => {
          navigate('grovika');
        }}
      >
        <GroupMark size={compact ? 20 : 28} />
        <span className="home-link-words">
          <span className="home-link-title">Grovika</span>
          <span className="home-muted">
            A plan two or more of you share: a business, a club, a family
          </span>
        </span>
      </button>
    </section>
  );
}

export function CommunityTile() {
  return (
    <section className="tile home-tile home-link">
      <button
        type="button"
        className="home-link-open"
        onClick={() => {
          navigate('community');
        }}
      >
        <span className="home-link-words">
          <span className="home-link-title">Fellowmere</span>
          <span className="home-muted">
            Goals other people built and offered, approved first, ready to add to your plan
          </span>
        </span>
      </button>
    </section>
  );
}
