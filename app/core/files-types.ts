// The plan's files as the core writes them: each export with the name and type it is saved
// under, and the check of a plan file brought back in, with the preview shown before anything
// changes.
import type { Plan } from './plan-types';

export type NoFileArgs = Record<string, never>;

// A whole file ready to save: its text starts with the byte-order mark for the spreadsheets.
export interface ExportFile {
  readonly name: string;
  readonly type: string;
  readonly text: string;
}

export interface ImportFact {
  readonly label: string;
  readonly value: string;
}

// Offered when the plan on screen has a journal or private answers and the file has none;
// the hint follows the check box: hintKept while ticked, hintRemoved otherwise.
export interface ImportKeepNotes {
  readonly label: string;
  readonly hintKept: string;
  readonly hintRemoved: string;
}

export interface ImportPreview {
  // "{file name} holds this plan"
  readonly title: string;
  // Name, Goals, Last change.
  readonly facts: readonly ImportFact[];
  readonly line: string;
  readonly keepNotes: ImportKeepNotes | null;
  // The confirm-twice button's two faces.
  readonly replace: { readonly label: string; readonly again: string };
  readonly cancel: string;
  readonly replacedToast: string;
}

// A refusal is an answer to show as it stands (it ends "Nothing was changed."); a ready
// plan is checked, filled and brought up to date, to be handed to replaceAll.
export type ImportCheck =
  | { readonly state: 'refused'; readonly message: string }
  | { readonly state: 'ready'; readonly plan: Plan; readonly preview: ImportPreview };

export interface CheckImportArgs {
  readonly text: string;
  readonly fileName: string;
}

export interface FilesMethods {
  'files.planFile': { args: NoFileArgs; result: ExportFile };
  'files.checkInsSheet': { args: NoFileArgs; result: ExportFile };
  'files.goalsSheet': { args: NoFileArgs; result: ExportFile };
  'files.checkImport': { args: CheckImportArgs; result: ImportCheck };
}
