// Every plan action, one typed function each. Each runs in the core, which changes and stamps
// the plan, and the mirror follows. Nothing here throws: a refused action answers a failure
// with the core's sentence and leaves the plan as it was.
import { ok, type Result } from '../core/result';
import { dispatch, dispatchProposalRun, dispatchWhole } from './dispatch';
import { deepFreeze } from './mirror';
import { parseAddress } from './route';
import { navigate } from './screen';
import type {
  ActionKind,
  Change,
  DateString,
  DraftMeasure,
  FieldsOf,
  Goal,
  GoalDraft,
  GoalState,
  GoalSupports,
  JournalEntry,
  Keepsake,
  KeepsakeKind,
  MeAction,
  MeDo,
  Measure,
  CheckIn,
  PlanList,
  Profile,
  Proposal,
  Repeat,
  ScorecardId,
  ScorecardSetup,
  Settings,
} from '../core/plan-types';

// Every action the core's plan session runs, by name; a test holds the list equal to the core's.
export const planActionNames = [
  'setProfile',
  'setSettings',
  'setScorecard',
  'markScorecardSetUp',
  'completeOnboarding',
  'setReflection',
  'setGoalLine',
  'setAssessment',
  'setStyle',
  'setPersonality',
  'addGoalFromDraft',
  'updateGoal',
  'setGoalState',
  'removeGoal',
  'reorderGoals',
  'setGoalHelps',
  'setGoalSupports',
  'addMeasure',
  'updateMeasure',
  'removeMeasure',
  'checkIn',
  'removeCheckIn',
  'addAction',
  'updateAction',
  'toggleActionDone',
  'removeAction',
  'addMeDo',
  'updateMeDo',
  'toggleMeDo',
  'removeMeDo',
  'addJournal',
  'updateJournal',
  'removeJournal',
  'addList',
  'updateList',
  'removeList',
  'addMotivation',
  'removeMotivation',
  'raiseProposals',
  'applyChange',
  'decideProposal',
  'settleProposal',
  'approveAllProposals',
  'completeReview',
  'addPoints',
  'replaceAll',
  'startFresh',
] as const;

export type PlanActionName = (typeof planActionNames)[number];

// The core states each action's result; the function's type repeats it for the page. Records
// it hands back are frozen like the mirror, as they are copies of what the mirror now holds.
function run<T = null>(name: PlanActionName, args: object = {}): Result<T> {
  const answer = dispatch(name, args);
  return answer.ok ? ok(deepFreeze(answer.value.result as T)) : answer;
}

// Profile, settings and scorecards.

export const setProfile = (fields: FieldsOf<Profile>) => run('setProfile', { fields });
export const setSettings = (fields: FieldsOf<Settings>) => run('setSettings', { fields });
export const setScorecard = (id: ScorecardId, fields: Readonly<Partial<ScorecardSetup>>) =>
  run('setScorecard', { id, fields });
export const markScorecardSetUp = (id: ScorecardId) => run('markScorecardSetUp', { id });
export const completeOnboarding = () => run('completeOnboarding');
export const setReflection = (key: string, value: string | number) =>
  run('setReflection', { key, value });
export const setGoalLine = (key: string, text: string) => run('setGoalLine', { key, text });
export const setAssessment = (key: string, value: number) => run('setAssessment', { key, value });
export const setStyle = (key: string, value: number) => run('setStyle', { key, value });
export const setPersonality = (key: string, value: number) => run('setPersonality', { key, value });

// Goals.

export interface GoalOptions {
  readonly state?: GoalState;
  readonly startDate?: DateString;
}

export const addGoalFromDraft = (draft: GoalDraft, options?: GoalOptions) =>
  run<Goal>('addGoalFromDraft', { draft, options });
export const updateGoal = (id: string, fields: FieldsOf<Goal>) => run('updateGoal', { id, fields });
export const setGoalState = (id: string, state: GoalState) => run('setGoalState', { id, state });
export const removeGoal = (id: string) => run('removeGoal', { id });
export const reorderGoals = (scorecardId: ScorecardId, ids: readonly string[]) =>
  run('reorderGoals', { scorecardId, ids });
export const setGoalHelps = (id: string, ids: readonly string[]) =>
  run('setGoalHelps', { id, ids });
export const setGoalSupports = (id: string, link: GoalSupports | null) =>
  run('setGoalSupports', { id, link });

// Measures and check-ins.

export const addMeasure = (goalId: string, fields: DraftMeasure) =>
  run<Measure>('addMeasure', { goalId, fields });
export const updateMeasure = (id: string, fields: FieldsOf<Measure>) =>
  run('updateMeasure', { id, fields });
export const removeMeasure = (id: string) => run('removeMeasure', { id });
// The date defaults to today.
export const checkIn = (measureId: string, value: number, date?: DateString, note?: string) =>
  run<CheckIn>('checkIn', { measureId, value, date, note });
export const removeCheckIn = (id: string) => run('removeCheckIn', { id });

// Me Actions, Me Dos, notes, lists and keepsakes.

export interface NewMeAction {
  readonly text: string;
  readonly kind: ActionKind;
  readonly repeat?: Repeat;
  readonly dueDate?: DateString;
  readonly link?: string;
  readonly note?: string;
}

export interface NewMeDo {
  readonly item: string;
  readonly description?: string;
  readonly start?: DateString;
  readonly due?: DateString;
  readonly priority?: number;
  readonly scorecards?: readonly ScorecardId[];
  readonly goalId?: string;
  readonly motivation?: string;
  readonly ifNot?: string;
}

export interface NewJournalEntry {
  readonly text: string;
  readonly date?: DateString;
  readonly goalId?: string;
  readonly link?: string;
  readonly mood?: number;
}

export interface NewKeepsake {
  readonly kind: KeepsakeKind;
  readonly text: string;
  readonly link?: string;
}

export const addAction = (goalId: string, fields: NewMeAction) =>
  run<MeAction>('addAction', { goalId, fields });
export const updateAction = (id: string, fields: FieldsOf<MeAction>) =>
  run('updateAction', { id, fields });
// The date defaults to today.
export const toggleActionDone = (id: string, date?: DateString) =>
  run('toggleActionDone', { id, date });
export const removeAction = (id: string) => run('removeAction', { id });
export const addMeDo = (fields: NewMeDo) => run<MeDo>('addMeDo', { fields });
export const updateMeDo = (id: string, fields: FieldsOf<MeDo>) => run('updateMeDo', { id, fields });
export const toggleMeDo = (id: string) => run('toggleMeDo', { id });
export const removeMeDo = (id: string) => run('removeMeDo', { id });
export const addJournal = (fields: NewJournalEntry) => run<JournalEntry>('addJournal', { fields });
export const updateJournal = (id: string, fields: FieldsOf<JournalEntry>) =>
  run('updateJournal', { id, fields });
export const removeJournal = (id: string) => run('removeJournal', { id });
// A blank name becomes "New list".
export const addList = (name = '') => run<PlanList>('addList', { name });
export const updateList = (id: string, fields: FieldsOf<PlanList>) =>
  run('updateList', { id, fields });
export const removeList = (id: string) => run('removeList', { id });
export const addMotivation = (fields: NewKeepsake) => run<Keepsake>('addMotivation', { fields });
export const removeMotivation = (id: string) => run('removeMotivation', { id });

// Proposals, reviews and points.

export type Decision = 'none' | 'stale' | 'dismissed' | 'approved';

// Answers how many of the proposals were new to the plan.
export function raiseProposals(list: readonly Proposal[]): Result<number> {
  const raised = run<number | null>('raiseProposals', { list });
  return raised.ok ? ok(raised.value ?? 0) : raised;
}

// Runs the planning helper over the plan and raises what it proposes; answers how many
// proposals were new to the plan.
export function runProposals(): Result<number> {
  const answer = dispatchProposalRun();
  if (!answer.ok) return answer;
  return ok(typeof answer.value.result === 'number' ? answer.value.result : 0);
}

// Answers whether the change was carried out.
export const applyChange = (change: Change) => run<boolean>('applyChange', { change });

// An approved option that opens a page takes the person there.
export function decideProposal(id: string, option?: string): Result<Decision> {
  const answer = dispatch('decideProposal', { id, option });
  if (!answer.ok) return answer;
  const route = answer.value.open === undefined ? null : parseAddress(answer.value.open);
  if (route !== null) navigate(route);
  return ok(answer.value.result as Decision);
}

export const settleProposal = (id: string, added: number, of: number) =>
  run('settleProposal', { id, added, of });
export const approveAllProposals = () => run('approveAllProposals');
export const completeReview = (week: DateString) => run('completeReview', { week });
export const addPoints = (reason: string, amount: number) => run('addPoints', { reason, amount });

// The whole plan.

// The example plan comes in unchanged; any other plan is stamped. keepPrivateNotes (the
// import preview's tick) keeps the journal and private answers here where the core offers it.
export function replaceAll(plan: unknown, keepPrivateNotes = false): Result<null> {
  const answer = dispatchWhole(
    'replaceAll',
    keepPrivateNotes ? { plan, keepPrivateNotes } : { plan },
  );
  return answer.ok ? ok(null) : answer;
}

export function startFresh(): Result<null> {
  const answer = dispatchWhole('startFresh', {});
  return answer.ok ? ok(null) : answer;
}
