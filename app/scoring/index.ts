// Score pictures and the words that go with a score.
export { Face, ScoreFace, ViewFace } from './Face';
export type { FaceLevel, FaceProps, ScoreFaceProps, ViewFaceProps } from './Face';
export {
  chartLowerBound,
  levelOf,
  levelWord,
  scoreSentence,
  scoreText,
  scoreWord,
  viewSentence,
  viewWord,
} from './words';
