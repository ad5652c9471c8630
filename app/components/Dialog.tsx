// The modal dialog every screen uses. It sits over the page through a portal, keeps focus
// inside itself while it is the top of the stack, and hands focus back when it goes.
import { X } from 'lucide-react';
import { useEffect, useId, useRef, useState, type MouseEvent, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { focusablesIn, isTopDialog, popDialog, pushDialog } from './dialogStack';
import './controls.css';

export interface DialogProps {
  readonly title: string;
  readonly subtitle?: ReactNode;
  readonly children: ReactNode;
  readonly footer?: ReactNode;
  readonly wide?: boolean;
  // Absent for a dialog that closes only by a choice inside it (the storage questions).
  readonly onClose?: () => void;
  // "alertdialog" for questions that must be answered.
  readonly role?: 'dialog' | 'alertdialog';
  readonly className?: string;
}

function prefersCoarsePointer(): boolean {
  return typeof window.matchMedia === 'function' && window.matchMedia('(pointer: coarse)').matches;
}

// Icon buttons (the close cross among them) are never where a person wants to start.
const notIconButton = 'button:not(.icon-btn):not([disabled])';
const firstFieldOrButton = `input:not([disabled]):not([type="hidden"]), textarea:not([disabled]), select:not([disabled]), ${notIconButton}`;

function firstFocus(box: HTMLElement): HTMLElement {
  const marked = box.querySelector<HTMLElement>('[data-autofocus]');
  if (marked !== null) return marked;
  const selector = prefersCoarsePointer() ? notIconButton : firstFieldOrButton;
  return box.querySelector<HTMLElement>(selector) ?? box;
}

export function Dialog({
  title,
  subtitle,
  children,
  footer,
  wide,
  onClose,
  role = 'dialog',
  className,
}: DialogProps) {
  const titleId = useId();
  const boxRef = useRef<HTMLDivElement>(null);
  // Read while drawing for the first time, before anything inside can take focus.
  const [opener] = useState<Element | null>(() =>
    typeof document === 'undefined' ? null : document.activeElement,
  );
  const pressStartedOnBackdrop = useRef(false);
  // The latest close operation, so the key listener never needs to be put up again.
  const closeRef = useRef(onClose);
  useEffect(() => {
    closeRef.current = onClose;
  });

  useEffect(() => {
    const box = boxRef.current;
    if (box === null) return undefined;
    const entry = pushDialog(box);
    firstFocus(box).focus();

    function onKeyDown(event: KeyboardEvent): void {
      if (box === null || !isTopDialog(entry) || event.defaultPrevented) return;
      if (event.key === 'Escape') {
        const close = closeRef.current;
        if (close === undefined) return;
        event.preventDefault();
        close();
        return;
      }
      if (event.key !== 'Tab') return;
      const focusables = focusablesIn(box);
      const active = document.activeElement;
      const outside = active === null || !box.contains(active);
      if (focusables.length === 0) {
        event.preventDefault();
        box.focus();
        return;
      }
      const first = focusables[0];
      const last = focusables[focusables.length - 1];
      if (event.shiftKey) {
        if (active === first || active === box || outside) {
          event.preventDefault();
          last?.focus();
        }
      } else if (active === last || outside) {
        event.preventDefault();
        first?.focus();
      }
    }

    document.addEventListener('keydown', onKeyDown);
    return () => {
      document.removeEventListener('keydown', onKeyDown);
      popDialog(entry);
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus();
    };
  }, [opener]);

  function onBackdropMouseDown(event: MouseEvent<HTMLDivElement>): void {
    pressStartedOnBackdrop.current = event.target === event.currentTarget;
  }

  function onBackdropClick(event: MouseEvent<HTMLDivElement>): void {
    const started = pressStartedOnBackdrop.current;
    pressStartedOnBackdrop.current = false;
    if (started && event.target === event.currentTarget) onClose?.();
  }

  const classes = ['dialog', wide ? 'dialog-wide' : '', className ?? ''].filter(Boolean).join(' ');

  return createPortal(
    <div className="dialog-backdrop" onMouseDown={onBackdropMouseDown} onClick={onBackdropClick}>
      <div
        ref={boxRef}
        role={role}
        aria-modal="true"
        aria-labelledby={titleId}
        tabIndex={-1}
        className={classes}
      >
        <div className="dialog-head">
          <div className="dialog-titles">
            <h2 id={titleId} className="dialog-title">
              {title}
            </h2>
            {subtitle ? <p className="dialog-subtitle">{subtitle}</p> : null}
          </div>
          {onClose ? (
            <button
              type="button"
              className="icon-btn dialog-close"
              aria-label="Close"
              onClick={onClose}
            >
              <X aria-hidden="true" size={20} />
            </button>
          ) : null}
        </div>
        <div className="dialog-body">{children}</div>
        {footer ? <div className="dialog-foot">{footer}</div> : null}
      </div>
    </div>,
    document.body,
  );
}
