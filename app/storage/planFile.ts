// Saving a plan, or the set-aside text, as a file from a notice or the choice dialog, and
// telling the person how it went.
import { call } from '../core';
import { getState, toast, type Plan } from '../plan';
import { readSetAside } from './read';
import { saveFile, type SaveOutcome } from './saveFile';

// The plan as indented JSON: the core writes its own plan, any other plan is already in the
// core's JSON form.
function indentedText(plan: Plan): string {
  if (plan === getState().data) {
    const written = call('plan.write', { indent: true });
    if (written.ok) return written.value;
  }
  return JSON.stringify(plan, null, 2);
}

// The failure panel words a save that did not happen as "No file was saved"; the notices and
// the choice dialog say why.
export async function savePlanAsFile(
  plan: Plan,
  name: string,
  notSaved = 'Saving files is not available here',
): Promise<SaveOutcome> {
  const outcome = await saveFile(name, indentedText(plan), 'application/json');
  if (outcome === 'saved') toast('Saved as a file', 'good');
  else toast(notSaved);
  return outcome;
}

// The set-aside text goes out exactly as it was stored: it is the person's only copy.
export async function saveSetAsideAsFile(): Promise<SaveOutcome | null> {
  const text = readSetAside();
  if (text === null) {
    toast('Nothing was set aside');
    return null;
  }
  const outcome = await saveFile('tovrika-set-aside.json', text, 'application/json');
  if (outcome === 'saved') toast('Saved as a file', 'good');
  else toast('No file was saved');
  return outcome;
}
