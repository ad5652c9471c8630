// What was decided before, newest first, folded away until asked for.
import { Check, ChevronDown, X } from 'lucide-react';
import { useId, useState } from 'react';
import type { ApprovalsEarlier } from '../../core';

export function EarlierSection({ earlier }: { readonly earlier: ApprovalsEarlier }) {
  const [open, setOpen] = useState(false);
  const listId = useId();
  return (
    <section className="approvals-earlier">
      <h2 className="approvals-earlier-heading">
        <button
          type="button"
          className="approvals-earlier-toggle"
          aria-expanded={open}
          aria-controls={listId}
          onClick={() => {
            setOpen(!open);
          }}
        >
          <span>{earlier.toggle}</span>
          <span className="chip approvals-earlier-count">{earlier.count}</span>
          <span className="approvals-earlier-show">{open ? earlier.hide : earlier.show}</span>
          <ChevronDown size={18} aria-hidden className={open ? 'approvals-chevron-open' : ''} />
        </button>
      </h2>
      <ul id={listId} className="tile approvals-earlier-rows" hidden={!open}>
        {earlier.rows.map((row) => (
          <li key={row.id} className={`approvals-earlier-row approvals-${row.mark}`}>
            <span className="approvals-mark" aria-hidden>
              {row.mark === 'approved' ? <Check size={16} /> : <X size={16} />}
            </span>
            <span className="approvals-row-words">
              <span className="approvals-row-title">{row.title}</span>
              <span className="approvals-row-line">
                {row.parts.map((part, index) => (
                  <span key={`${String(index)}-${part}`}>{part}</span>
                ))}
              </span>
            </span>
            <span className="chip approvals-state">{row.state}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
