import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { call } from '../../core';
import type { FormValue } from '../../core';
import type { MeasureKind } from '../../plan';
import { MeasureForm } from './MeasureForm';

function newValue(kind: MeasureKind, fields: Partial<FormValue> = {}): FormValue {
  const answer = call('builder.newFormValue', { kind });
  if (!answer.ok) throw new Error(answer.error);
  return { ...answer.value, ...fields };
}

// The form as an owner holds it: every change replaces the whole value.
function Owned({ start, showErrors = false }: { start: FormValue; showErrors?: boolean }) {
  const [value, setValue] = useState(start);
  return (
    <>
      <MeasureForm value={value} onChange={setValue} showErrors={showErrors} endDate="2025-06-01" />
      <output data-testid="value">{JSON.stringify(value)}</output>
    </>
  );
}

function shownValue(): FormValue {
  return JSON.parse(screen.getByTestId('value').textContent) as FormValue;
}

describe('the measure form', () => {
  it('carries a typed unit to a kind that counts, and resets it for a rating', () => {
    render(<Owned start={newValue('howOften', { unit: 'laps', target: '4' })} />);
    const kind = screen.getByRole('combobox', { name: 'What kind of number is it?' });
    fireEvent.change(kind, { target: { value: 'howMuch' } });
    expect(shownValue()).toMatchObject({ kind: 'howMuch', unit: 'laps', target: '' });
    expect(screen.getByText('How much. Add up an amount, like steps or minutes.')).toBeTruthy();
    fireEvent.change(kind, { target: { value: 'howItFeels' } });
    expect(shownValue()).toMatchObject({ unit: 'rating', target: '80' });
    expect(screen.getByRole('radio', { name: 'Good' }).getAttribute('aria-checked')).toBe('true');
    fireEvent.click(screen.getByRole('radio', { name: 'Great' }));
    expect(shownValue().target).toBe('100');
  });

  it('asks how many there are now for a limit of zero, and shows the preview before a label', () => {
    render(<Owned start={newValue('stayUnder', { unit: 'drinks' })} />);
    expect(screen.queryByText('Right now I have')).toBeNull();
    fireEvent.change(screen.getByRole('textbox', { name: 'The most I want to allow' }), {
      target: { value: '0' },
    });
    expect(screen.getByText('Right now I have')).toBeTruthy();
    expect(screen.getByText('drinks per week')).toBeTruthy();
    expect(screen.queryByText(/Reads as/)).toBeNull();
    fireEvent.change(screen.getByRole('textbox', { name: 'How many I have now' }), {
      target: { value: '6' },
    });
    expect(screen.getByText(/Reads as/).textContent).toBe('Reads as No drinks at all');
  });

  it('marks and links problems only while they are asked for', () => {
    const start = newValue('moveNumber', { label: 'Pulse', start: '70', target: '70' });
    const { unmount } = render(<Owned start={start} />);
    const target = screen.getByRole('textbox', { name: 'Where I want the number to be' });
    expect(target.getAttribute('aria-invalid')).toBe('false');
    expect(target.getAttribute('placeholder')).toBe('64');
    unmount();
    render(<Owned start={start} showErrors />);
    const shown = screen.getByRole('textbox', { name: 'Where I want the number to be' });
    expect(shown.getAttribute('aria-invalid')).toBe('true');
    expect(shown.getAttribute('placeholder')).toBeNull();
    expect(document.getElementById(shown.getAttribute('aria-describedby') ?? '')?.textContent).toBe(
      'The start and my target are the same. Change one of them.',
    );
  });
});
