// The check-in dialog: every check-in of the app is recorded here. (First form: the frame.)
import { Dialog } from '../../components';

export interface CheckInDialogProps {
  // A measure id, or null for everything due.
  readonly measureId: string | null;
  readonly onClose: () => void;
}

export function CheckInDialog({ onClose }: CheckInDialogProps) {
  return (
    <Dialog title="Check in" onClose={onClose}>
      <p>Checking in is not built yet.</p>
    </Dialog>
  );
}
