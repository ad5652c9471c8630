// The everyday words and the business terms behind them.
export { Dictionary } from './Dictionary';
export { glossary, glossaryByKey } from './glossary';
export type { GlossaryEntry, GlossaryKey } from './glossary';
export { Term } from './Term';
export type { TermProps } from './Term';
