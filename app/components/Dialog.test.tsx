import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Dialog } from './Dialog';

function press(key: string, shiftKey = false): void {
  fireEvent.keyDown(document.activeElement ?? document.body, { key, shiftKey });
}

function backdropOf(box: HTMLElement): HTMLElement {
  const backdrop = box.parentElement;
  if (backdrop === null) throw new Error('The dialog has no backdrop.');
  return backdrop;
}

// A page button opens a dialog, whose own button opens a second one over it.
function Stacked() {
  const [outer, setOuter] = useState(false);
  const [inner, setInner] = useState(false);
  return (
    <>
      <button
        type="button"
        onClick={() => {
          setOuter(true);
        }}
      >
        Open
      </button>
      {outer ? (
        <Dialog
          title="First"
          onClose={() => {
            setOuter(false);
          }}
        >
          <input aria-label="Name" />
          <button
            type="button"
            onClick={() => {
              setInner(true);
            }}
          >
            More
          </button>
          {inner ? (
            <Dialog
              title="Second"
              onClose={() => {
                setInner(false);
              }}
            >
              <button type="button">Inside second</button>
            </Dialog>
          ) : null}
        </Dialog>
      ) : null}
    </>
  );
}

describe('Dialog', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it('is a modal named by its title, with the subtitle and a close button', () => {
    const onClose = vi.fn();
    render(
      <Dialog
        title="Check in"
        subtitle="Two due"
        footer={<button type="button">Save</button>}
        onClose={onClose}
      >
        <p>Body</p>
      </Dialog>,
    );
    const box = screen.getByRole('dialog', { name: 'Check in' });
    expect(box.getAttribute('aria-modal')).toBe('true');
    expect(screen.getByRole('heading', { name: 'Check in' })).toBeTruthy();
    expect(screen.getByText('Two due')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(onClose).toHaveBeenCalledTimes(1);
    // Drawn over the page, not inside the tree that opened it.
    expect(box.closest('.dialog-backdrop')?.parentElement).toBe(document.body);
  });

  it('closes only the top dialog on Escape and gives focus back to what opened each', () => {
    render(<Stacked />);
    const open = screen.getByRole('button', { name: 'Open' });
    open.focus();
    fireEvent.click(open);
    const more = screen.getByRole('button', { name: 'More' });
    more.focus();
    fireEvent.click(more);
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Inside second' }));

    press('Escape');
    expect(screen.queryByRole('dialog', { name: 'Second' })).toBeNull();
    expect(screen.getByRole('dialog', { name: 'First' })).toBeTruthy();
    expect(document.activeElement).toBe(more);

    press('Escape');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(open);
  });

  it('closes on a press that starts on the backdrop, not on one that only ends there', () => {
    const onClose = vi.fn();
    render(
      <Dialog title="Edit" onClose={onClose}>
        <p>Body</p>
      </Dialog>,
    );
    const box = screen.getByRole('dialog');
    const backdrop = backdropOf(box);
    fireEvent.mouseDown(box);
    fireEvent.mouseUp(backdrop);
    fireEvent.click(backdrop);
    expect(onClose).not.toHaveBeenCalled();

    fireEvent.mouseDown(backdrop);
    fireEvent.click(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('keeps Tab and Shift+Tab inside, skipping what is disabled or not shown', () => {
    render(
      <>
        <button type="button">On the page</button>
        <Dialog title="Form" onClose={() => undefined}>
          <input aria-label="First" />
          <button type="button" disabled>
            Off
          </button>
          <div hidden>
            <button type="button">Hidden</button>
          </div>
          <button type="button">Last</button>
        </Dialog>
      </>,
    );
    const close = screen.getByRole('button', { name: 'Close' });
    const first = screen.getByRole('textbox', { name: 'First' });
    const last = screen.getByRole('button', { name: 'Last' });

    last.focus();
    press('Tab');
    expect(document.activeElement).toBe(close);
    press('Tab', true);
    expect(document.activeElement).toBe(last);

    // From outside the box, Tab enters at the start and Shift+Tab at the end.
    screen.getByRole('button', { name: 'On the page' }).focus();
    press('Tab');
    expect(document.activeElement).toBe(close);
    screen.getByRole('button', { name: 'On the page' }).focus();
    press('Tab', true);
    expect(document.activeElement).toBe(last);

    screen.getByRole('dialog').focus();
    press('Tab', true);
    expect(document.activeElement).toBe(last);
    expect(first).toBeTruthy();
  });

  it('keeps focus on the box when nothing inside can take it', () => {
    render(
      <Dialog title="Alone" role="alertdialog">
        <p>Nothing to press</p>
      </Dialog>,
    );
    const box = screen.getByRole('alertdialog', { name: 'Alone' });
    expect(document.activeElement).toBe(box);
    press('Tab');
    expect(document.activeElement).toBe(box);
    press('Tab', true);
    expect(document.activeElement).toBe(box);
  });

  it('cannot be closed from outside when it has no close operation', () => {
    render(
      <Dialog title="Which plan?" role="alertdialog">
        <button type="button">Keep this one</button>
      </Dialog>,
    );
    expect(screen.queryByRole('button', { name: 'Close' })).toBeNull();
    press('Escape');
    const backdrop = backdropOf(screen.getByRole('alertdialog'));
    fireEvent.mouseDown(backdrop);
    fireEvent.click(backdrop);
    expect(screen.getByRole('alertdialog')).toBeTruthy();
  });

  it.each([
    {
      name: 'the marked element first',
      coarse: false,
      body: (
        <>
          <input aria-label="Amount" />
          <button type="button" data-autofocus>
            Pick
          </button>
        </>
      ),
      focused: 'Pick',
    },
    {
      name: 'the first field or plain button, never an icon button',
      coarse: false,
      body: (
        <>
          <button type="button" className="icon-btn" aria-label="Tools" />
          <button type="button">Later</button>
          <input aria-label="Amount" />
        </>
      ),
      focused: 'Later',
    },
    {
      name: 'on a touch screen, the first plain button rather than a field',
      coarse: true,
      body: (
        <>
          <input aria-label="Amount" />
          <button type="button">Save</button>
        </>
      ),
      focused: 'Save',
    },
  ])('focuses $name on opening', ({ coarse, body, focused }) => {
    vi.stubGlobal('matchMedia', (query: string) => ({
      matches: coarse && query === '(pointer: coarse)',
      media: query,
      addEventListener: () => undefined,
      removeEventListener: () => undefined,
    }));
    render(
      <Dialog title="Start" onClose={() => undefined}>
        {body}
      </Dialog>,
    );
    expect(document.activeElement).toBe(screen.getByRole('button', { name: focused }));
  });
});
