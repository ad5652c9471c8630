// The notices above every page about where the plan is kept. The shell places them.
import { getState, navigate, toast, usePlanStore } from '../plan';
import { savePlanAsFile, saveSetAsideAsFile } from './planFile';
import { backToSavedPlan } from './recover';
import { useStorageStatus } from './status';

function Notice(props: {
  readonly role: 'alert' | 'status';
  readonly bold: string;
  readonly rest: string;
  readonly button: string;
  readonly onPress: () => void;
}) {
  return (
    <div className="notice" role={props.role}>
      <p>
        <strong>{props.bold}</strong>
        {props.rest}
      </p>
      <button type="button" className="btn btn-small" onClick={props.onPress}>
        {props.button}
      </button>
    </div>
  );
}

export function StorageNotices() {
  const localOk = useStorageStatus((status) => status.localOk);
  const setAside = useStorageStatus((status) => status.setAside);
  return (
    <>
      {!localOk && (
        <Notice
          role="alert"
          bold="This browser would not keep your plan."
          rest=" Its storage may be full or set to block saved data. Save a copy as a file so nothing is lost."
          button="Export everything (JSON)"
          onPress={() => void savePlanAsFile(getState().data, 'tovrika-plan.json')}
        />
      )}
      {setAside && (
        <Notice
          role="status"
          bold="A plan in this browser could not be opened by this version of Tovrika."
          rest=" It was set aside untouched."
          button="Save it as a file"
          onPress={() => void saveSetAsideAsFile()}
        />
      )}
    </>
  );
}

// Shown while the example plan is on screen: the way back to the person's own plan, or the
// way to start one.
export function ExamplePlanNotice() {
  const isExample = usePlanStore((state) => state.data.isSample);
  const onStart = usePlanStore((state) => state.route.name === 'start');
  const hasSavedPlan = useStorageStatus((status) => status.hasSavedPlan);
  if (!isExample) return null;
  if (hasSavedPlan) {
    return (
      <Notice
        role="status"
        bold="You are looking at the example plan."
        rest=" Your own plan is still saved."
        button="Back to my plan"
        onPress={() => {
          if (backToSavedPlan()) navigate('home');
          else toast('Your saved plan could not be reached just now');
        }}
      />
    );
  }
  if (onStart) return null;
  return (
    <Notice
      role="status"
      bold="This is an example plan."
      rest=" Jordan is made up. Look around, then make it yours."
      button="Start my own plan"
      onPress={() => {
        navigate('start');
      }}
    />
  );
}
