import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { GrowingTextArea } from './GrowingTextArea';

// The test window lays nothing out: each line of text stands for 20 pixels of content, and the
// "auto" height the area is reset to first shows through as what a fresh measure returns.
beforeEach(() => {
  vi.spyOn(HTMLTextAreaElement.prototype, 'scrollHeight', 'get').mockImplementation(function (
    this: HTMLTextAreaElement,
  ) {
    if (this.style.height !== 'auto') return 999;
    return 20 * Math.max(2, this.value.split('\n').length);
  });
});

afterEach(() => {
  vi.restoreAllMocks();
});

function Holder({ start }: { readonly start: string }) {
  const [text, setText] = useState(start);
  return (
    <>
      <GrowingTextArea aria-label="Answer" value={text} onChange={setText} />
      <button
        type="button"
        onClick={() => {
          setText('one\ntwo\nthree\nfour\nfive');
        }}
      >
        Borrow
      </button>
    </>
  );
}

it('starts at two rows and fits its content plus the border after every change', () => {
  render(<Holder start="" />);
  const area = screen.getByRole('textbox', { name: 'Answer' });
  expect(area.getAttribute('rows')).toBe('2');
  expect(area.style.height).toBe('42px');

  fireEvent.change(area, { target: { value: 'a\nb\nc' } });
  expect(area.style.height).toBe('62px');

  // Text set from outside counts as a change too.
  fireEvent.click(screen.getByRole('button', { name: 'Borrow' }));
  expect(area.style.height).toBe('102px');

  // Shrinks again when lines go.
  fireEvent.change(area, { target: { value: 'a' } });
  expect(area.style.height).toBe('42px');
});
