// The root: the frame with its page, and over it, from back to front, the check-in dialog,
// the Me Do form, the question of which plan to keep, and the toasts.
import { CheckInDialog } from '../goals/checkin';
import { MeDoDialog } from '../medos/MeDoDialog';
import { closeCheckIn, closeMeDoForm, usePlanStore } from '../plan';
import { ChoiceDialog } from '../storage';
import { useScorecardColours, useThemeAttribute } from '../theme';
import { FailureBoundary } from './Failure';
import { useAnnouncement, useFrameListeners, useWindowTitle } from './follow';
import { Frame } from './Frame';
import { Toasts } from '../components';
import { useProposalRunner } from './proposalRunner';

function Announcer() {
  const said = useAnnouncement();
  return (
    <div className="sr-only page-announcer" aria-live="polite" aria-atomic="true">
      {said}
    </div>
  );
}

// What the frame follows (address, window title, proposals, theme) in a part of its own that
// draws nothing: these hooks read the plan, and in the root they would draw the whole page
// again with every check-in.
function Followers() {
  useFrameListeners();
  useWindowTitle();
  useProposalRunner();
  useThemeAttribute();
  useScorecardColours();
  return null;
}

// Opening or closing the dialog draws only the dialog, not the page under it.
function CheckInHost() {
  const checkInFor = usePlanStore((state) => state.checkInFor);
  if (checkInFor === null) return null;
  return (
    <CheckInDialog measureId={checkInFor === 'all' ? null : checkInFor} onClose={closeCheckIn} />
  );
}

// The Me Do form over whatever page is open, while the store holds a request for it.
function MeDoFormHost() {
  const request = usePlanStore((state) => state.meDoForm);
  if (request === null) return null;
  return <MeDoDialog request={request} onClose={closeMeDoForm} />;
}

export function App() {
  return (
    <>
      <FailureBoundary>
        <Frame />
      </FailureBoundary>
      <CheckInHost />
      <MeDoFormHost />
      <ChoiceDialog />
      <Toasts />
      <Announcer />
      {/* Last, so its effects run after the page's, as they did when they were the root's. */}
      <Followers />
    </>
  );
}
