// The words of "For My Eyes Only": the private questions by section, the two goal-line lists,
// and the missions and visions offered to borrow. Fixed text; what they mean to the plan is the
// core's business.

export interface TextQuestion {
  readonly id: string;
  readonly kind: 'text';
  readonly question: string;
}

export interface SliderQuestion {
  readonly id: string;
  readonly kind: 'slider';
  readonly question: string;
  // The statement at each end of the scale, left then right.
  readonly ends: readonly [string, string];
}

export type ReflectionQuestion = TextQuestion | SliderQuestion;

export interface ReflectionSection {
  readonly name: string;
  readonly subtitle: string;
  readonly questions: readonly ReflectionQuestion[];
}

export const reflectionSections: readonly ReflectionSection[] = [
  {
    name: 'Right now',
    subtitle: 'A snapshot of your days as they are.',
    questions: [
      {
        id: 'r-01',
        kind: 'text',
        question: 'What does an ordinary good day look like for me these days?',
      },
      {
        id: 'r-02',
        kind: 'slider',
        question: 'How full does my life feel right now?',
        ends: ['Running on empty', 'Full in a good way'],
      },
      {
        id: 'r-03',
        kind: 'text',
        question: 'What is taking up most of my time and energy lately?',
      },
    ],
  },
  {
    name: 'People and joy',
    subtitle: 'Who and what lights you up.',
    questions: [
      {
        id: 'r-04',
        kind: 'text',
        question: 'Who do I most love spending time with, and what do we do together?',
      },
      { id: 'r-05', kind: 'text', question: 'What makes me laugh or lose track of time?' },
      {
        id: 'r-06',
        kind: 'text',
        question: 'When did I last feel proud of myself, and what was I doing?',
      },
    ],
  },
  {
    name: 'Hopes',
    subtitle: 'Where you would like the next year to go.',
    questions: [
      {
        id: 'r-07',
        kind: 'text',
        question: 'If the next year went really well, what would be different?',
      },
      { id: 'r-08', kind: 'text', question: 'What is one thing I have always wanted to try?' },
      {
        id: 'r-09',
        kind: 'slider',
        question: 'How hopeful do I feel about the year ahead?',
        ends: ['Not very hopeful yet', 'Very hopeful'],
      },
    ],
  },
  {
    name: 'Hard things',
    subtitle: 'What is heavy right now. Skip anything you would rather not write down.',
    questions: [
      {
        id: 'r-10',
        kind: 'text',
        question: 'What is weighing on my mind the most right now?',
      },
      {
        id: 'r-11',
        kind: 'text',
        question: 'What tends to get in the way when I try to make a change?',
      },
      {
        id: 'r-12',
        kind: 'text',
        question: 'What kind of support would make things a little easier for me?',
      },
    ],
  },
];

export interface GoalLine {
  readonly id: string;
  readonly placeholder: string;
}

export interface GoalLineList {
  readonly term: 'short' | 'long';
  readonly title: string;
  readonly hint: string;
  // Each field is named "{stem} {number}" for assistive technology.
  readonly stem: string;
  readonly lines: readonly GoalLine[];
}

export const goalLineLists: readonly GoalLineList[] = [
  {
    term: 'short',
    title: 'In the next few months',
    hint: 'Up to four short-term goals.',
    stem: 'Short-term goal',
    lines: [
      { id: 'short-1', placeholder: 'Walk every morning' },
      { id: 'short-2', placeholder: 'Be in bed by 10:30' },
      { id: 'short-3', placeholder: 'Cook dinner at home more often' },
      { id: 'short-4', placeholder: 'Drink more water' },
    ],
  },
  {
    term: 'long',
    title: 'In the next few years',
    hint: 'Up to four long-term goals.',
    stem: 'Long-term goal',
    lines: [
      { id: 'long-1', placeholder: 'Feel strong and full of energy' },
      { id: 'long-2', placeholder: 'Finish my degree' },
      { id: 'long-3', placeholder: 'Have a cushion for surprises' },
      { id: 'long-4', placeholder: 'See more of my old friends' },
    ],
  },
];

// Shown a page of three at a time, pages in this order.
export const missionExamples: readonly string[] = [
  'To be a steady, loving presence for my family and a good neighbor to the people around me.',
  'To take care of my body and mind so I have energy for the people and work I love.',
  'To keep learning something new every year and share what I learn with others.',
  'To build a calm, secure home where the people I love can grow.',
  'To do work I am proud of and still be home in time for dinner.',
  'To bring warmth and good humor into every room I walk into.',
  'To live simply, give generously and worry less about what I cannot control.',
  'To raise kind, curious children by being kind and curious myself.',
  'To use my hands, my head and my heart to make useful and beautiful things.',
  'To show up fully for my friends, in good times and hard ones.',
  'To grow a little braver each year and help others do the same.',
  'To spend my time on what matters most and let the rest go.',
];

export const missionExamplesPerPage = 3;

export interface VisionExample {
  // The chip's words.
  readonly title: string;
  // What the chip puts in the vision field.
  readonly text: string;
}

export const visionExamples: readonly VisionExample[] = [
  {
    title: 'Strong and full of energy',
    text: 'I wake up rested and move through my days with energy to spare. My body feels like a friend I take good care of.',
  },
  {
    title: 'A home full of people',
    text: 'My table is often crowded with family, friends and neighbors. The people I love know they can count on me.',
  },
  {
    title: 'Calm about my money',
    text: 'I know where my money goes, and I have a cushion for surprises. I make everyday spending choices without worry.',
  },
  {
    title: 'Always learning and growing',
    text: 'I do work that fits who I am, and I am still learning new things. I spend most of my days on what matters to me.',
  },
];
