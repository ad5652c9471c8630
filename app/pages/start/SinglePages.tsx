// The pages the hub opens on their own: each one body of Getting Started in the single-page
// frame, with the way back to where it was opened from.
import type { ReactNode } from 'react';
import { selectEffectiveScorecards, usePlanStore } from '../../plan';
import type { ScorecardId } from '../../plan';
import { KnowMeBody } from './knowme/KnowMeBody';
import { PersonalityQuestions } from './knowme/PersonalityQuestions';
import { ReflectionBody } from './reflection/ReflectionBody';
import {
  editFromProfile,
  openHub,
  openingOf,
  openSinglePage,
  type SinglePageKind,
} from './opening';
import { ProfileBody } from './profile/ProfileBody';
import { SinglePage } from './SinglePage';

const toHub = 'Back to Getting Started';

interface Framed {
  readonly title: string;
  readonly subtitle: string;
  readonly body: ReactNode;
}

function useSetUpScorecards(): readonly ScorecardId[] {
  const setUp = usePlanStore((state) => state.data.profile.scorecardsSetUp);
  const order = usePlanStore(selectEffectiveScorecards);
  const ids = order.map((s) => s.id).filter((id) => setUp.includes(id));
  return ids.length > 0 ? ids : ['healthy'];
}

export function SinglePageOf({ kind }: { kind: SinglePageKind }) {
  const opening = openingOf(kind);
  const scorecards = useSetUpScorecards();
  const fromProfile = opening.from === 'profile' && (kind === 'reflection' || kind === 'knowme');
  const pages: Readonly<Record<SinglePageKind, Framed>> = {
    reflection: {
      title: 'For My Eyes Only',
      subtitle:
        'Your private reflection, your goal lines, and your mission and vision. Change anything, any time.',
      body: <ReflectionBody nameError={false} />,
    },
    knowme: {
      title: 'Get to know me',
      subtitle:
        'Your answers for the scorecards you have set up, plus your style. Update them whenever life shifts.',
      body: <KnowMeBody scorecards={scorecards} withStyle deeperOpen={opening.deeper} />,
    },
    profile: {
      title: 'My profile',
      subtitle:
        'What you have told Tovrika so far, on one page. Change anything that no longer sounds like you.',
      body: <ProfileBody onEdit={editFromProfile} />,
    },
    personality: {
      title: 'Want to go deeper?',
      subtitle:
        'An optional look at five broad sides of you. It only tunes the suggestions Tovrika makes.',
      body: (
        <section className="tile knowme-deeper">
          <PersonalityQuestions />
        </section>
      ),
    },
  };
  const page = pages[kind];
  return (
    <SinglePage
      title={page.title}
      subtitle={page.subtitle}
      backLabel={fromProfile ? 'Back to my profile' : toHub}
      onBack={() => {
        if (fromProfile) openSinglePage('profile');
        else openHub();
      }}
      anchor={opening.anchor}
    >
      {page.body}
    </SinglePage>
  );
}
