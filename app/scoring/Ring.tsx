// A progress ring: a faint track and an arc from the top, clockwise, over the fraction done.
import type { ReactNode } from 'react';
import { clamp } from './geometry';
import './visuals.css';

export function ringArc(value: number, size: number, stroke: number) {
  const radius = Math.max(0, (size - stroke) / 2);
  const circumference = 2 * Math.PI * radius;
  const fraction = Number.isFinite(value) ? clamp(value, 0, 1) : 0;
  return { radius, circumference, fraction, offset: circumference * (1 - fraction) };
}

export interface RingProps {
  readonly value: number;
  readonly size?: number;
  readonly stroke?: number;
  readonly colour?: string;
  readonly label: string;
  readonly children?: ReactNode;
}

export function Ring({
  value,
  size = 48,
  stroke = 6,
  colour = 'var(--brand)',
  label,
  children,
}: RingProps) {
  const { radius, circumference, fraction, offset } = ringArc(value, size, stroke);
  const centre = size / 2;
  return (
    <span className="ring" role="img" aria-label={label} style={{ width: size, height: size }}>
      <svg width={size} height={size} viewBox={`0 0 ${size} ${size}`} aria-hidden="true">
        <circle
          className="ring-track"
          cx={centre}
          cy={centre}
          r={radius}
          strokeWidth={stroke}
          fill="none"
        />
        {/* A round cap would leave a dot at nothing done. */}
        {fraction > 0 && (
          <circle
            className="ring-arc"
            cx={centre}
            cy={centre}
            r={radius}
            fill="none"
            stroke={colour}
            strokeWidth={stroke}
            strokeLinecap="round"
            strokeDasharray={circumference}
            strokeDashoffset={offset}
            transform={`rotate(-90 ${centre} ${centre})`}
          />
        )}
      </svg>
      {children !== undefined && <span className="ring-centre">{children}</span>}
    </span>
  );
}

export function daysLeftName(daysLeft: number, totalDays: number): string {
  return `${daysLeft} ${daysLeft === 1 ? 'day' : 'days'} left of ${totalDays}`;
}

export interface DaysLeftRingProps {
  readonly daysLeft: number;
  readonly totalDays: number;
  readonly size?: number;
}

export function DaysLeftRing({ daysLeft, totalDays, size = 64 }: DaysLeftRingProps) {
  const value = totalDays === 0 ? 1 : 1 - daysLeft / totalDays;
  return (
    <Ring
      value={value}
      size={size}
      stroke={5}
      colour="var(--brand-deep)"
      label={daysLeftName(daysLeft, totalDays)}
    >
      <span className="days-left-number">{daysLeft}</span>
      <span className="days-left-unit">{daysLeft === 1 ? 'day left' : 'days left'}</span>
    </Ring>
  );
}
