// The goal builder's answer on every keystroke, through the WebAssembly core: the SMART
// letters, every measure's problems and previews and the first-step ideas of a card with six
// ways to know, redrawn as the name grows one letter at a time.
import { bench, describe } from 'vitest';
import { call } from '../core';
import type { FormValue, NewGoalCard } from '../core';

function formValue(fields: Partial<FormValue>): FormValue {
  const answer = call('builder.newFormValue', { kind: fields.kind ?? 'howOften' });
  if (!answer.ok) throw new Error(answer.error);
  return { ...answer.value, ...fields };
}

const measures: FormValue[] = [
  formValue({ kind: 'howOften', label: 'Days I exercised', unit: 'days', target: '4' }),
  formValue({
    kind: 'howMuch',
    role: 'get',
    label: 'Steps per day',
    unit: 'steps',
    target: '$7,000',
  }),
  formValue({
    kind: 'stayUnder',
    role: 'get',
    label: 'Drinks',
    unit: 'drinks',
    target: '0',
    start: '6',
  }),
  formValue({
    kind: 'moveNumber',
    role: 'get',
    label: 'Resting heart rate',
    unit: 'bpm',
    target: '64',
    start: '72',
  }),
  formValue({ kind: 'howItFeels', role: 'get', label: 'How rested I feel', target: '80' }),
  formValue({ kind: 'doneOrNot', role: 'get', label: '', target: '1' }),
];

const base: NewGoalCard = {
  scorecardId: 'healthy',
  area: 'My Body',
  alsoIn: [],
  name: '',
  want: 'Move my body for 30 minutes, four days a week, and sleep before eleven',
  why: 'I want more energy for the people and things I love.',
  weeks: 12,
  rhythm: 'twiceWeekly',
  measures,
  firstAction: '',
  libraryId: null,
};

const typed = 'Get regular exercise and sleep well';
let letters = 0;

describe('the goal card', () => {
  bench('one keystroke in the name: the card view with six ways to know', () => {
    letters = (letters % typed.length) + 1;
    const answer = call('views.goalCard', { card: { ...base, name: typed.slice(0, letters) } });
    if (!answer.ok || answer.value.rows.length !== 6) throw new Error('The card came back short.');
  });
});
