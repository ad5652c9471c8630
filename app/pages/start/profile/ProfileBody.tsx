// "My profile": what the person has told Tovrika so far, on one page, each part with a way back
// to the answers behind it. It draws from one answer of the core and the photo in the plan.
import { usePlanStore } from '../../../plan';
import type { EditTarget } from '../targets';
import { ProfileBlocks } from './ProfileBlocks';
import { ProfileHead } from './ProfileHead';
import { useProfileView } from './useProfileView';
import './profile.css';

export function ProfileBody({ onEdit }: { onEdit: (target: EditTarget) => void }) {
  const view = useProfileView();
  const stored = usePlanStore((state) => state.data.profile.photo);
  // Only a picture address is drawn as a picture; anything else shows the initial.
  const photo = stored?.startsWith('data:image/') === true ? stored : undefined;
  return (
    <div className="profile">
      <ProfileHead view={view} photo={photo} onEdit={onEdit} />
      <ProfileBlocks view={view} onEdit={onEdit} />
    </div>
  );
}
