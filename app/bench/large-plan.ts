// A large plan, the same every time: eight goals with three ways to know each, a check-in for
// every way to know on every day of three years (with the point each one earns), and the Me
// Actions, Me Dos and journal entries such a plan gathers on the way. Benchmarks of the page
// and of the core measure against it; set TOVRIKA_WRITE_LARGE_PLAN when running the page's
// benchmarks to have it written to build/bench/large-plan.json for the core's.
import type {
  CheckIn,
  Goal,
  JournalEntry,
  MeAction,
  MeDo,
  Measure,
  MeasureKind,
  Plan,
  PointsEntry,
  ScorecardId,
} from '../core/plan-types';

export const largePlanSeed = 20261012;
export const largePlanDays = 3 * 365;
const firstDay = Date.UTC(2023, 0, 2);
const dayMs = 86_400_000;

// mulberry32: small, fast and the same on every machine.
function randomFrom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function dayOf(index: number): string {
  return new Date(firstDay + index * dayMs).toISOString().slice(0, 10);
}

// A moment during that day, so check-ins are not all recorded at midnight.
function momentOf(index: number, random: () => number): number {
  return firstDay + index * dayMs + Math.floor(random() * dayMs);
}

const scorecards: readonly ScorecardId[] = ['healthy', 'people', 'money', 'better'];
const areas: Record<ScorecardId, readonly string[]> = {
  healthy: ['My Body', 'My Mind', 'Feed Me'],
  people: ['Family', 'Friends', 'Community'],
  money: ['Earn', 'Spend', 'Save'],
  better: ['Learn', 'Work', 'Purpose'],
};

interface MeasureShape {
  readonly kind: MeasureKind;
  readonly unit: string;
  readonly target: number;
  readonly value: (random: () => number) => number;
}

const shapes: readonly MeasureShape[] = [
  { kind: 'doneOrNot', unit: 'done', target: 5, value: (r) => (r() < 0.7 ? 1 : 0) },
  { kind: 'howMuch', unit: 'steps', target: 8000, value: (r) => Math.round(2000 + r() * 10000) },
  { kind: 'howItFeels', unit: 'rating', target: 80, value: (r) => 20 + 20 * Math.floor(r() * 5) },
];

export function largePlan(seed: number = largePlanSeed): Plan {
  const random = randomFrom(seed);
  const goals: Goal[] = [];
  const measures: Measure[] = [];
  const actions: MeAction[] = [];
  for (let g = 0; g < 8; g++) {
    const scorecardId = scorecards[g % 4] ?? 'healthy';
    const id = `g${g}bench`;
    goals.push({
      id,
      scorecardId,
      alsoIn: [],
      area: areas[scorecardId][g % 3] ?? '',
      name: `Goal ${g + 1}`,
      want: `Keep going with goal ${g + 1}`,
      why: 'Because it matters to me',
      startDate: dayOf(0),
      endDate: dayOf(7 * 160),
      rhythm: 'daily',
      rank: Math.floor(g / 4) + 1,
      state: 'active',
      createdAt: firstDay,
    });
    shapes.forEach((shape, m) => {
      measures.push({
        id: `m${g}${m}bench`,
        goalId: id,
        kind: shape.kind,
        role: m === 0 ? 'do' : 'get',
        label: `Measure ${m + 1} of goal ${g + 1}`,
        unit: shape.unit,
        period: m === 0 ? 'week' : 'day',
        target: shape.target,
      });
    });
    actions.push({
      id: `a${g}bench`,
      goalId: id,
      text: `Daily habit for goal ${g + 1}`,
      kind: 'habit',
      repeat: 'daily',
      doneDates: [],
      done: false,
      order: 0,
      createdAt: firstDay,
    });
  }

  const checkIns: CheckIn[] = [];
  const points: PointsEntry[] = [];
  const journal: JournalEntry[] = [];
  const meDos: MeDo[] = [];
  const doneDates: string[][] = actions.map(() => []);
  for (let d = 0; d < largePlanDays; d++) {
    const date = dayOf(d);
    measures.forEach((measure, m) => {
      const at = momentOf(d, random);
      const shape = shapes[m % shapes.length] ?? shapes[0];
      checkIns.push({
        id: `c${checkIns.length.toString(36)}bench`,
        measureId: measure.id,
        date,
        value: shape ? shape.value(random) : 1,
        ...(random() < 0.05 ? { note: 'A note about this day' } : {}),
        at,
      });
      points.push({
        id: `pt${points.length.toString(36)}bench`,
        reason: 'Check-in',
        amount: 1,
        at,
      });
    });
    doneDates.forEach((dates) => {
      if (random() < 0.6) dates.push(date);
    });
    if (d % 7 === 3) {
      journal.unshift({
        id: `j${d}bench`,
        date,
        text: `Week ${Math.floor(d / 7) + 1}: what went well and what did not.`,
        mood: 1 + Math.floor(random() * 5),
        createdAt: momentOf(d, random),
      });
    }
    if (d % 5 === 0) {
      const done = d < largePlanDays - 30;
      meDos.push({
        id: `d${d}bench`,
        item: `Errand ${d / 5 + 1}`,
        priority: 1 + Math.floor(random() * 10),
        scorecards: [scorecards[d % 4] ?? 'healthy'],
        done,
        ...(done ? { doneAt: momentOf(d + 1, random) } : {}),
        createdAt: momentOf(d, random),
      });
    }
  }

  const lastMoment = firstDay + largePlanDays * dayMs;
  return {
    schema: 1,
    updatedAt: lastMoment,
    profile: {
      name: 'Bench',
      mission: 'Measure the plan store',
      vision: 'A fast page',
      onboardingDone: true,
      scorecardsSetUp: [...scorecards],
      createdAt: firstDay,
    },
    settings: { businessTerms: false, theme: 'system', macCardDismissed: false },
    goals,
    measures,
    checkIns,
    actions: actions.map((action, i) => ({ ...action, doneDates: doneDates[i] ?? [] })),
    meDos,
    journal,
    lists: [],
    motivation: [],
    proposals: [],
    points,
    reflection: { 'r-01': 'Slowly, then all at once.', mood: 4 },
    goalLines: { 'short-1': 'Walk every day' },
    assessment: {},
    style: {},
    personality: {},
    reviewsDone: [],
    isSample: false,
  };
}

// Node's file functions, reached by name at run time: the page's type set has no Node types,
// and only this writer needs them.
interface FileSystem {
  mkdirSync(path: string, options: { recursive: true }): unknown;
  writeFileSync(path: string, text: string): void;
}

// Writes the plan's JSON text for the core's benchmarks when TOVRIKA_WRITE_LARGE_PLAN is set
// (to anything but "" or "0"); answers the file's path, or null when not asked.
export async function writeLargePlanIfAsked(text: string): Promise<string | null> {
  const asked: unknown = import.meta.env.TOVRIKA_WRITE_LARGE_PLAN;
  if (typeof asked !== 'string' || asked === '' || asked === '0') return null;
  const moduleName = 'node:fs';
  const fs = (await import(/* @vite-ignore */ moduleName)) as FileSystem;
  // Through a variable: Vite rewrites `new URL(text, import.meta.url)` into an asset address.
  const here = import.meta.url;
  const folder = decodeURIComponent(new URL('../../build/bench/', here).pathname);
  fs.mkdirSync(folder, { recursive: true });
  const path = `${folder}large-plan.json`;
  fs.writeFileSync(path, text);
  return path;
}
