import { useEffect, useRef, useState } from 'react';
import './controls.css';

export interface ConfirmTwiceButtonProps {
  readonly label: string;
  readonly confirmLabel: string;
  readonly onConfirm: () => void;
  readonly className?: string;
}

export const confirmWindowMs = 4000;

// For what cannot be undone: the first press asks, a second one within the window does it.
export function ConfirmTwiceButton({
  label,
  confirmLabel,
  onConfirm,
  className = 'btn btn-danger btn-small',
}: ConfirmTwiceButtonProps) {
  const [asking, setAsking] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  function stopTimer(): void {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  }

  useEffect(() => stopTimer, []);

  return (
    <button
      type="button"
      className={`${className}${asking ? ' is-asking' : ''}`}
      onClick={() => {
        stopTimer();
        if (asking) {
          setAsking(false);
          onConfirm();
          return;
        }
        setAsking(true);
        timer.current = setTimeout(() => {
          timer.current = null;
          setAsking(false);
        }, confirmWindowMs);
      }}
    >
      {asking ? confirmLabel : label}
    </button>
  );
}
