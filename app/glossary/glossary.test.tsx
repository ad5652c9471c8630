import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { beforeEach, describe, expect, it } from 'vitest';
import { Dialog } from '../components';
import { setSettings, startFresh } from '../plan';
import { Dictionary } from './Dictionary';
import { glossary } from './glossary';
import { Term } from './Term';

function businessTerms(on: boolean): void {
  act(() => {
    setSettings({ businessTerms: on });
  });
}

beforeEach(() => {
  startFresh();
});

describe('Term', () => {
  it.each([
    { name: 'everyday word', props: { term: 'measure' }, business: false, text: "How I'll know" },
    {
      name: 'with the business term',
      props: { term: 'measure' },
      business: true,
      text: "How I'll know (Measure or KPI)",
    },
    {
      name: 'inside a sentence',
      props: { term: 'goal', lower: true },
      business: false,
      text: 'goal',
    },
    {
      name: 'explained, with the business term',
      props: { term: 'measure', explain: true },
      business: true,
      text: "How I'll know (Measure or KPI)",
    },
    {
      name: 'many, with the business term',
      props: { term: 'goal', plural: true },
      business: true,
      text: 'Goals (Objectives)',
    },
  ] as const)('reads as the $name', ({ props, business, text }) => {
    businessTerms(business);
    render(
      <p data-testid="line">
        <Term {...props} />
      </p>,
    );
    expect(screen.getByTestId('line').textContent).toBe(text);
  });

  it('follows the business-terms setting as it changes', () => {
    render(<Term term="scorecard" />);
    expect(screen.getByText('A Me').textContent).toBe('A Me');
    businessTerms(true);
    expect(screen.getByText('A Me').parentElement?.textContent).toBe('A Me (Perspective)');
  });

  it('opens its explanation and closes it when focus leaves', () => {
    render(
      <>
        <Term term="rank" explain />
        <button type="button">Elsewhere</button>
      </>,
    );
    const button = screen.getByRole('button', { name: 'Rank' });
    expect(button.getAttribute('aria-expanded')).toBe('false');
    fireEvent.click(button);
    expect(button.getAttribute('aria-expanded')).toBe('true');
    expect(screen.getByRole('note').textContent).toBe(
      'Rank How much a goal matters next to your other goals. Rank 1 counts the most in the score.' +
        'In business terms: Weight. Example: Rank 1 of 6',
    );
    fireEvent.blur(button, { relatedTarget: screen.getByRole('button', { name: 'Elsewhere' }) });
    expect(screen.queryByRole('note')).toBeNull();
  });

  it('closes only its bubble on Escape inside a dialog; a second Escape closes the dialog', () => {
    function Screen() {
      const [open, setOpen] = useState(true);
      return open ? (
        <Dialog
          title="New goal"
          onClose={() => {
            setOpen(false);
          }}
        >
          <Term term="why" explain />
        </Dialog>
      ) : null;
    }
    render(<Screen />);
    const term = screen.getByRole('button', { name: 'My why' });
    term.focus();
    fireEvent.click(term);
    expect(screen.getByRole('note')).toBeTruthy();

    fireEvent.keyDown(term, { key: 'Escape' });
    expect(screen.queryByRole('note')).toBeNull();
    expect(screen.getByRole('dialog', { name: 'New goal' })).toBeTruthy();

    fireEvent.keyDown(term, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});

describe('Dictionary', () => {
  it('lists every entry in order, the everyday word as the row heading', () => {
    render(<Dictionary />);
    const table = screen.getByRole('table', {
      name: 'The Tovrika dictionary: each everyday word, its business term, what it means and an example',
    });
    expect(
      within(table)
        .getAllByRole('columnheader')
        .map((h) => h.textContent),
    ).toEqual(['Everyday word', 'Business term', 'What it means', 'Example']);
    const rows = within(table).getAllByRole('row').slice(1);
    expect(rows.map((row) => within(row).getByRole('rowheader').textContent)).toEqual(
      glossary.map((entry) => entry.everyday),
    );
    expect(rows[0]?.textContent).toBe(
      'My VisionVisionThe life you are working toward, in a sentence or two.Giving myself a better future',
    );
  });
});
