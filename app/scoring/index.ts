// Score pictures and the words that go with a score.
export { Face } from './Face';
export type { FaceLevel, FaceProps } from './Face';
