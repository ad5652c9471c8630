// The greeting at the top of both arrangements: the person's name when there is one, and today.
import type { HomeAnswer } from '../../core';
import type { HomeLookup } from './useHome';

export function greetingOf(lookup: HomeLookup): string {
  const name = lookup.plan.profile.name.trim();
  if (name !== '') return `Hello, ${name}`;
  return lookup.hasActiveGoal ? 'Hello' : 'Welcome to Tovrika';
}

export function Greeting({ home, lookup }: { home: HomeAnswer; lookup: HomeLookup }) {
  return (
    <header className="home-greeting">
      <h1>{greetingOf(lookup)}</h1>
      <p className="home-date">{`${home.todayWeekday}, ${home.todayShortDate}`}</p>
    </header>
  );
}
