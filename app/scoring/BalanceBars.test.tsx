import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { BalanceBars, type BalanceItem } from './BalanceBars';

const ITEMS: BalanceItem[] = [
  { scorecardId: 'healthy', name: 'Healthy', score: 88.4 },
  { scorecardId: 'people', name: 'People', score: 1 },
  { scorecardId: 'money', name: 'Money', score: null },
  { scorecardId: 'better', name: 'Better', score: 0 },
];

describe('BalanceBars', () => {
  it('is named by every scorecard', () => {
    render(<BalanceBars items={ITEMS} />);
    expect(
      screen.getByRole('img', {
        name: 'Balance: Healthy 88%, People 1%, Money no score, Better 0%',
      }),
    ).toBeTruthy();
  });

  it('keeps a 3% sliver for low scores and leaves an unscored track empty', () => {
    const { container } = render(<BalanceBars items={ITEMS} />);
    const rows = [...container.querySelectorAll('.balance-row')];
    const fills = rows.map((row) => row.querySelector<HTMLElement>('.balance-fill')?.style.width);
    expect(fills).toEqual(['88.4%', '3%', undefined, '3%']);
    expect(rows.map((row) => row.querySelector('.balance-value')?.textContent)).toEqual([
      '88%',
      '1%',
      'Not yet',
      '0%',
    ]);
    expect(rows[0]?.querySelector('.viz-lvl-great')).not.toBeNull();
  });
});
