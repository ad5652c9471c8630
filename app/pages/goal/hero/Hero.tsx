// "Am I on pace?": the face of the goal's last week, the pace headline, the score and its
// change, the detail line and the days-left ring.
import type { GoalHero } from '../../../core';
import { DaysLeftRing, Face, FaceBadge, TrendArrow, trendTone } from '../../../scoring';

export interface HeroProps {
  readonly hero: GoalHero;
  readonly phone: boolean;
  readonly children?: React.ReactNode;
}

export function Hero({ hero, phone, children }: HeroProps) {
  const { status, change } = hero;
  // Up is good for a score, down is not.
  const good = change === null || change.trend === 'level' ? null : change.trend === 'up';
  const tone = trendTone(change?.trend ?? null, good);
  return (
    <section className="tile goal-hero" aria-label="Am I on pace?">
      <div className="goal-hero-main">
        {hero.face !== null && <Face level={hero.face} size={phone ? 48 : 64} />}
        <div className="goal-hero-words">
          <p className="goal-headline">{hero.headline}</p>
          {status !== null && (
            <p className="goal-status">
              {status.kind === 'soFar' ? (
                <span className="chip">{status.text}</span>
              ) : (
                <FaceBadge score={status.score} showScore />
              )}
              {change !== null && (
                <span className={`goal-change tone-${tone}`}>
                  <TrendArrow direction={change.trend} good={good} />
                  {change.text}
                </span>
              )}
            </p>
          )}
          {hero.detail !== null && <p className="goal-detail">{hero.detail}</p>}
        </div>
        <div className="goal-ring">
          <DaysLeftRing
            daysLeft={hero.ring.daysLeft}
            totalDays={hero.ring.totalDays}
            size={phone ? 64 : 84}
          />
          <span className="goal-ring-label">{hero.ring.label}</span>
        </div>
      </div>
      {children}
    </section>
  );
}
