// Every everyday word of the app beside the classic business term it stands for, in the order
// the Settings table lists them.
export type GlossaryKey =
  | 'vision'
  | 'mission'
  | 'scorecard'
  | 'area'
  | 'goal'
  | 'measure'
  | 'target'
  | 'doing'
  | 'getting'
  | 'action'
  | 'why'
  | 'evaluate'
  | 'checkin'
  | 'rank'
  | 'status'
  | 'pace'
  | 'summary'
  | 'map'
  | 'smart'
  | 'helps'
  | 'balance'
  | 'supports'
  | 'weAction'
  | 'task';

export interface GlossaryEntry {
  readonly key: GlossaryKey;
  readonly everyday: string;
  readonly business: string;
  readonly explain: string;
  readonly example: string;
}

export const glossary: readonly GlossaryEntry[] = [
  {
    key: 'vision',
    everyday: 'My Vision',
    business: 'Vision',
    explain: 'The life you are working toward, in a sentence or two.',
    example: 'Giving myself a better future',
  },
  {
    key: 'mission',
    everyday: 'My Mission',
    business: 'Mission',
    explain: 'What you are here to do. Every goal should trace back to it.',
    example: 'To use my gifts to inspire others to achieve great things',
  },
  {
    key: 'scorecard',
    everyday: 'A Me',
    business: 'Perspective',
    explain: 'One side of your life, with its own goals and its own gauge. There are four.',
    example: 'Healthy Me',
  },
  {
    key: 'area',
    everyday: 'Area',
    business: 'Strategic theme',
    explain: 'One part of a scorecard, so related goals sit together.',
    example: 'My Body, My Mind, Feed Me',
  },
  {
    key: 'goal',
    everyday: 'Goal',
    business: 'Objective',
    explain: 'What you want to do, with a way to measure it and an end date.',
    example: 'Get regular exercise',
  },
  {
    key: 'measure',
    everyday: "How I'll know",
    business: 'Measure or KPI',
    explain:
      'The number that tells you how you are doing. If it cannot be measured, it is not yet a goal.',
    example: 'Days I exercised',
  },
  {
    key: 'target',
    everyday: 'My target',
    business: 'Target',
    explain: 'The number you are aiming for.',
    example: '4 days per week',
  },
  {
    key: 'doing',
    everyday: 'What I do',
    business: 'Leading indicator',
    explain: 'Effort you control this week. It moves first, and results follow.',
    example: 'Days I exercised',
  },
  {
    key: 'getting',
    everyday: 'What I get',
    business: 'Lagging indicator',
    explain: 'The result that follows your effort. It moves later.',
    example: 'Resting heart rate',
  },
  {
    key: 'action',
    everyday: 'Me Action',
    business: 'Initiative',
    explain: 'A step you take toward a goal: a habit you repeat or a one-time task.',
    example: '30 minutes of cardio',
  },
  {
    key: 'why',
    everyday: 'My why',
    business: 'Strategic rationale',
    explain: 'The reason this goal matters to you. It comes back when the goal slips.',
    example: 'Healthy mind and body. Live better and longer.',
  },
  {
    key: 'evaluate',
    everyday: 'Evaluate over',
    business: 'Reporting period',
    explain:
      "How long you are giving this goal before you judge it. When that time is up, the goal's page shows what it came to and asks: done, more time, or set aside.",
    example: '3 months',
  },
  {
    key: 'checkin',
    everyday: 'Check-in',
    business: 'Update frequency',
    explain: 'Logging what actually happened. One tap.',
    example: '2 times per week',
  },
  {
    key: 'rank',
    everyday: 'Rank',
    business: 'Weight',
    explain:
      'How much a goal matters next to your other goals. Rank 1 counts the most in the score.',
    example: 'Rank 1 of 6',
  },
  {
    key: 'status',
    everyday: 'Face',
    business: 'Status (red, yellow, green)',
    explain: 'Your score shown as a face and a word, so you can read it at a glance.',
    example: 'Great, Good, So-so, Slipping, Off course',
  },
  {
    key: 'pace',
    everyday: 'Ahead or behind',
    business: 'Variance to plan',
    explain: 'Whether you are on track to reach the target by the end date.',
    example: '2 days behind pace',
  },
  {
    key: 'summary',
    everyday: 'How Am I Doing',
    business: 'Scorecard',
    explain: 'All four scorecards side by side, with your overall score and balance.',
    example: 'The four gauges on Home',
  },
  {
    key: 'map',
    everyday: 'How it connects',
    business: 'Strategy map',
    explain:
      'One picture of how your goals support each other, scorecard by scorecard, up to your mission.',
    example: 'Sleep eight hours helps Get regular exercise, which helps Finish the certificate',
  },
  {
    key: 'smart',
    everyday: 'Is it SMART?',
    business: 'SMART criteria',
    explain:
      'Five marks of a goal you can keep: Specific, Measurable, Achievable, Relevant and Time-bound. The goal builder checks them as you type.',
    example: 'Walk 10,000 steps a day, four days a week, until January',
  },
  {
    key: 'helps',
    everyday: 'Helps',
    business: 'Cause and effect',
    explain:
      'One goal moves another. Effort in A Better Me or Healthy Me tends to show up later in Me and People and Money and Me.',
    example: 'Get regular exercise helps Sleep eight hours',
  },
  {
    key: 'balance',
    everyday: 'Balance',
    business: 'Balanced scorecard',
    explain:
      'All four sides of life kept in view at once, so one does not quietly pay for another. The balanced scorecard was first built for companies, in 1992; Tovrika writes it for a person.',
    example: 'Healthy Me and A Better Me are 48 points apart',
  },
  {
    key: 'supports',
    everyday: 'Supports a Grovika goal',
    business: 'Cascading',
    explain:
      "A goal of your own that moves one of your group's along, so your plan lines up with the plan you share. The classic method calls this cascading. The link stays in your plan; the group sees nothing of it.",
    example: "Read before bed supports the book club's Finish the month's book",
  },
  {
    key: 'weAction',
    everyday: 'We Action',
    business: 'Initiative',
    explain:
      'A step a Grovika takes toward one of its goals, with the name of whoever is on it, or Anyone. The classic method calls these initiatives: the work that moves a measure. Everyone in the plan sees who does what.',
    example: 'Book the room for the meeting: Kim, by Oct 30',
  },
  {
    key: 'task',
    everyday: 'Me Do',
    business: 'Task',
    explain: 'A to-do with a reason: what it is for and what happens if you skip it.',
    example: 'Order crib for baby',
  },
];

export const glossaryByKey = Object.fromEntries(
  glossary.map((entry) => [entry.key, entry]),
) as Readonly<Record<GlossaryKey, GlossaryEntry>>;
