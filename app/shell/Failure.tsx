// What shows when a screen fails to draw: the plan is still in the store, so the panel offers
// a way to another screen, a copy of the plan as a file and, last, a clean start.
import { Component, type ReactNode } from 'react';
import { getState, navigate } from '../plan';
import { startOver } from '../storage';
import { savePlanAsFile } from '../storage/planFile';
import { ConfirmTwiceButton } from '../components';

export function FailurePanel({ onShowAgain }: { readonly onShowAgain: () => void }) {
  return (
    <section className="failure-panel" role="alert" aria-labelledby="failure-title">
      <h1 id="failure-title">This screen could not be shown</h1>
      <p>
        Something in the plan tripped it up. Your plan is still here. Try another screen, or save a
        copy as a file before changing anything.
      </p>
      <div className="failure-actions">
        <button
          type="button"
          className="btn btn-primary"
          onClick={() => {
            navigate('home');
            onShowAgain();
          }}
        >
          Go to Home
        </button>
        <button
          type="button"
          className="btn"
          onClick={() =>
            void savePlanAsFile(getState().data, 'tovrika-plan.json', 'No file was saved')
          }
        >
          Export everything (JSON)
        </button>
        <ConfirmTwiceButton
          label="Start over"
          confirmLabel="Yes, clear my plan"
          onConfirm={() => {
            startOver();
            navigate('start');
            onShowAgain();
          }}
        />
      </div>
    </section>
  );
}

interface BoundaryState {
  readonly failed: boolean;
}

// Holds a failure of anything inside it and shows the panel in its place. The page's own
// boundary is given a new key on every change of page, so the next page starts clean.
export class FailureBoundary extends Component<{ readonly children: ReactNode }, BoundaryState> {
  override state: BoundaryState = { failed: false };

  static getDerivedStateFromError(): BoundaryState {
    return { failed: true };
  }

  private readonly showAgain = () => {
    this.setState({ failed: false });
  };

  override render(): ReactNode {
    return this.state.failed ? <FailurePanel onShowAgain={this.showAgain} /> : this.props.children;
  }
}
