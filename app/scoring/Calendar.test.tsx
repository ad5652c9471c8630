import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { Calendar, type CalendarWeek } from './Calendar';

const WEEK: CalendarWeek = {
  label: '7 Dec',
  days: [
    { date: '2026-12-07', value: 0, future: false, title: 'Mon 7 Dec: nothing done' },
    { date: '2026-12-08', value: 1, future: false, title: 'Tue 8 Dec: all done' },
    { date: '2026-12-09', value: 0.5, future: false, title: 'Wed 9 Dec: half' },
    { date: '2026-12-10', value: 3, future: false, title: 'Thu 10 Dec' },
    { date: '2026-12-11', value: null, future: false, title: 'Fri 11 Dec: no check-in' },
    { date: '2026-12-12', value: null, future: true, title: 'Sat 12 Dec' },
    { date: '2026-12-13', value: null, future: true, title: 'Sun 13 Dec' },
  ],
};

describe('Calendar', () => {
  it('heads the days and shades each by its value', () => {
    const { container } = render(<Calendar weeks={[WEEK]} name="Check-ins this month" />);
    const table = screen.getByRole('table', { name: 'Check-ins this month' });
    expect([...table.querySelectorAll('thead th')].map((th) => th.textContent).join('')).toBe(
      'MTWTFSS',
    );
    expect(screen.getByRole('rowheader').textContent).toBe('7 Dec');
    const fills = [...container.querySelectorAll<HTMLElement>('.day-fill')];
    expect(fills.map((fill) => Number(fill.style.opacity))).toEqual([0.25, 1, 0.625, 1]);
    expect(container.querySelectorAll('.day-empty')).toHaveLength(1);
    expect(container.querySelectorAll('.day-future')).toHaveLength(2);
  });

  it('gives every day its title', () => {
    render(<Calendar weeks={[WEEK]} name="Check-ins" />);
    for (const day of WEEK.days) {
      expect(screen.getByRole('img', { name: day.title }).getAttribute('title')).toBe(day.title);
    }
  });
});
