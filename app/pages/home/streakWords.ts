// The streak line of "Me in Action": the day streak, then the goal that has stayed Good or
// better the longest.
import type { HomeAnswer } from '../../core';
import type { HomeLookup } from './useHome';
import { countWords } from '../../scoring';

export function dayStreakWords(dayStreak: number): string {
  return dayStreak > 0
    ? `You have checked in ${countWords(dayStreak, 'day')} in a row.`
    : 'Check in today to start a streak.';
}

export function streakLine(home: HomeAnswer, lookup: HomeLookup): string {
  const days = dayStreakWords(home.dayStreak);
  const streak = home.streakGoal;
  const goal = streak === null ? undefined : lookup.goal(streak.id);
  if (streak === null || goal === undefined) return days;
  return `${days} ${goal.name} has been Good or better for ${countWords(streak.weeks, 'week')} in a row.`;
}
