// The person behind the plan: photo or initial, name, points and mission.
import type { HomeAnswer } from '../../core';
import { Term } from '../../glossary';
import { navigate } from '../../plan';
import { initialOf, ProductMark } from '../../components';
import type { HomeLookup } from './useHome';

export function ProfileTile({ home, lookup }: { home: HomeAnswer; lookup: HomeLookup }) {
  const profile = lookup.plan.profile;
  const name = profile.name.trim();
  const mission = profile.mission.trim();
  return (
    <section className="tile home-tile home-profile" aria-label="Profile">
      <div className="home-profile-top">
        {profile.photo?.startsWith('data:image/') === true ? (
          <img className="home-avatar" src={profile.photo} alt="" width={56} height={56} />
        ) : (
          <span className="home-avatar home-avatar-letter" aria-hidden>
            {initialOf(name)}
          </span>
        )}
        <div className="home-profile-name">
          <p className="home-row-label">{name === '' ? 'My plan' : name}</p>
          <p className="home-muted">{home.pointsWords}</p>
        </div>
        <ProductMark size={28} />
      </div>
      <div className="home-mission">
        <h3>
          <Term term="mission" />
        </h3>
        {mission === '' ? (
          <button
            type="button"
            className="btn btn-small"
            onClick={() => {
              navigate('start');
            }}
          >
            Add your mission
          </button>
        ) : (
          <p>{profile.mission}</p>
        )}
      </div>
    </section>
  );
}
