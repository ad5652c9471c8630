// The root: the frame with its page, and over it, from back to front, the check-in dialog,
// the Me Do form, the question of which plan to keep, and the toasts.
import { CheckInDialog } from '../goals/checkin';
import { closeCheckIn, usePlanStore } from '../plan';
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

export function App() {
  useFrameListeners();
  useWindowTitle();
  useProposalRunner();
  useThemeAttribute();
  useScorecardColours();
  const checkInFor = usePlanStore((state) => state.checkInFor);
  return (
    <>
      <FailureBoundary>
        <Frame />
      </FailureBoundary>
      {checkInFor !== null && (
        <CheckInDialog
          measureId={checkInFor === 'all' ? null : checkInFor}
          onClose={closeCheckIn}
        />
      )}
      {/* ME DO FORM: the Me Do form goes here, drawn while meDoForm is set, with its id and
          prefill, once it is built. */}
      <ChoiceDialog />
      <Toasts />
      <Announcer />
    </>
  );
}
