import { Check } from 'lucide-react';
import { usePlanStore } from '../plan';
import './controls.css';

// The store takes each toast away after its lifetime; this only shows what is there.
export function Toasts() {
  const toasts = usePlanStore((state) => state.toasts);
  return (
    <div className="toasts" role="status" aria-live="polite">
      {toasts.map((toast) => (
        <div key={toast.id} className={`toast toast-${toast.tone}`}>
          {toast.tone === 'good' ? <Check aria-hidden="true" size={18} strokeWidth={3} /> : null}
          <span>{toast.text}</span>
        </div>
      ))}
    </div>
  );
}
