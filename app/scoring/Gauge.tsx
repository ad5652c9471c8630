// The half-dial: five level bands from off course on the left to great on the right, the band
// of the score lit, and a needle that swings to the score.
import type { LevelName } from '../core/scoring-types';
import { clamp, round2, type Point } from './geometry';
import { levelBands, levelOf, levelWord, scoreText, type FaceLevel, type LevelBand } from './words';
import './visuals.css';

const CX = 100;
const CY = 100;
const RADIUS = 82;
const THICKNESS = 15;
// Space left on each side of a join between bands, in score units.
const JOIN_GAP = 1.1;
const NEEDLE_LENGTH = 66;

export type GaugeBand = LevelBand;

// 0 at the left end, 50 at the top, 100 at the right end.
export function gaugePoint(score: number, radius: number): Point {
  const angle = Math.PI * (1 - score / 100);
  return { x: CX + radius * Math.cos(angle), y: CY - radius * Math.sin(angle) };
}

function at(p: Point): string {
  return `${round2(p.x)} ${round2(p.y)}`;
}

// The outline of one band: the stretch of ring it covers, drawn short of the joins, with a round
// cap where it ends the dial.
export function bandPath({ from, to }: GaugeBand): string {
  const start = from === 0 ? 0 : from + JOIN_GAP;
  const end = to === 100 ? 100 : to - JOIN_GAP;
  const outer = RADIUS + THICKNESS / 2;
  const inner = RADIUS - THICKNESS / 2;
  const cap = THICKNESS / 2;
  const parts = [
    `M${at(gaugePoint(start, outer))}`,
    `A${outer} ${outer} 0 0 1 ${at(gaugePoint(end, outer))}`,
    end === 100
      ? `A${cap} ${cap} 0 0 1 ${at(gaugePoint(end, inner))}`
      : `L${at(gaugePoint(end, inner))}`,
    `A${inner} ${inner} 0 0 0 ${at(gaugePoint(start, inner))}`,
    start === 0 ? `A${cap} ${cap} 0 0 1 ${at(gaugePoint(start, outer))}` : '',
    'Z',
  ];
  return parts.filter((part) => part !== '').join(' ');
}

// Degrees clockwise from straight up.
export function needleAngle(score: number): number {
  return -90 + clamp(score, 0, 100) * 1.8;
}

export function bandOpacity(band: LevelName, scoreLevel: FaceLevel, provisional: boolean): number {
  if (scoreLevel === 'none') return 0.28;
  if (band !== scoreLevel) return 0.34;
  return provisional ? 0.6 : 1;
}

export function gaugeName(score: number | null, provisional: boolean, label?: string): string {
  if (score === null) return 'No score yet';
  const prefix = label === undefined || label === '' ? '' : `${label}: `;
  const name = `${prefix}${scoreText(score)}, ${levelWord(levelOf(score))}`;
  return provisional ? `${name}, this week so far` : name;
}

export interface GaugeProps {
  readonly score: number | null;
  readonly provisional?: boolean;
  readonly width?: number;
  readonly label?: string;
}

export function Gauge({ score, provisional = false, width = 200, label }: GaugeProps) {
  const present = score !== null && Number.isFinite(score) ? score : null;
  const level = levelOf(present);
  return (
    <svg
      className="gauge"
      width={width}
      height={(width * 118) / 200}
      viewBox="0 0 200 118"
      role="img"
      aria-label={gaugeName(present, provisional, label)}
    >
      {levelBands().map((band) => (
        <path
          key={band.level}
          className={`gauge-band viz-lvl-${band.level}`}
          d={bandPath(band)}
          opacity={bandOpacity(band.level, level, provisional)}
        />
      ))}
      {present !== null && (
        // Keyed on the score, so a new score swings the needle up from zero again.
        <g
          key={present}
          className={provisional ? 'gauge-needle gauge-needle-provisional' : 'gauge-needle'}
          style={{ transform: `rotate(${round2(needleAngle(present))}deg)` }}
          data-angle={round2(needleAngle(present))}
        >
          <path d={`M${CX - 2.6} ${CY} L${CX} ${CY - NEEDLE_LENGTH} L${CX + 2.6} ${CY} Z`} />
        </g>
      )}
      {present !== null && (
        <>
          <circle className="gauge-hub" cx={CX} cy={CY} r="8" />
          <circle className="gauge-hub-inner" cx={CX} cy={CY} r="3.4" />
        </>
      )}
    </svg>
  );
}
