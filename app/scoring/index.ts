// Score pictures and the words that go with a score.
export { Face, ScoreFace, ViewFace } from './Face';
export type { FaceLevel, FaceProps, ScoreFaceProps, ViewFaceProps } from './Face';
export { FaceBadge, LevelBadge, ViewBadge } from './FaceBadge';
export type { FaceBadgeProps, ViewBadgeProps } from './FaceBadge';
export { Gauge } from './Gauge';
export type { GaugeProps } from './Gauge';
export { TrendArrow, trendTone } from './TrendArrow';
export type { TrendArrowProps } from './TrendArrow';
export { Delta } from './Delta';
export type { DeltaProps } from './Delta';
export { SinceLastWeek } from './SinceLastWeek';
export type { SinceLastWeekProps } from './SinceLastWeek';
export { DaysLeftRing, Ring } from './Ring';
export type { DaysLeftRingProps, RingProps } from './Ring';
export { FillSparkline, Sparkline } from './Sparkline';
export type { FillSparklineProps, SparklineProps } from './Sparkline';
export { LineChart, wholeNumber } from './LineChart';
export type { ChartSeries, LineChartProps, NumberFormat, SeriesTone } from './LineChart';
export { WeekBars } from './WeekBars';
export type { WeekBarsProps } from './WeekBars';
export { Calendar } from './Calendar';
export type { CalendarDay, CalendarProps, CalendarWeek } from './Calendar';
export { BalanceBars } from './BalanceBars';
export type { BalanceBarsProps, BalanceItem } from './BalanceBars';
export {
  chartLowerBound,
  countWords,
  formatNumber,
  levelOf,
  levelWord,
  scoreSentence,
  scoreText,
  scoreWord,
  viewSentence,
  viewWord,
} from './words';
