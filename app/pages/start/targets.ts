// The places "My profile" sends a person to change what it shows: each target opens the page
// that holds the answer, at the element that holds it.
export type EditTarget = 'name' | 'mission' | 'vision' | 'goals' | 'focus' | 'style' | 'deeper';

export type AnswerPage = 'reflection' | 'knowme';

export const editTargets: Readonly<
  Record<EditTarget, { readonly page: AnswerPage; readonly anchor: string }>
> = {
  name: { page: 'reflection', anchor: 'start-name' },
  mission: { page: 'reflection', anchor: 'start-mission' },
  vision: { page: 'reflection', anchor: 'start-vision' },
  goals: { page: 'reflection', anchor: 'start-goals' },
  focus: { page: 'knowme', anchor: 'start-statements' },
  style: { page: 'knowme', anchor: 'start-style' },
  // Also opens the personality questions.
  deeper: { page: 'knowme', anchor: 'start-deeper' },
};
