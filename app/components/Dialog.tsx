// The modal dialog every screen uses. (First form: the box and its close button; the focus and
// keyboard rules come with the shared controls.)
import type { ReactNode } from 'react';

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
  return (
    <div className="dialog-backdrop">
      <div
        role={role}
        aria-modal="true"
        aria-label={title}
        className={`dialog${wide ? ' dialog-wide' : ''}${className ? ` ${className}` : ''}`}
      >
        <div className="dialog-head">
          <h2>{title}</h2>
          {subtitle ? <p className="dialog-subtitle">{subtitle}</p> : null}
          {onClose ? (
            <button type="button" aria-label="Close" onClick={onClose}>
              ×
            </button>
          ) : null}
        </div>
        <div className="dialog-body">{children}</div>
        {footer ? <div className="dialog-foot">{footer}</div> : null}
      </div>
    </div>
  );
}
