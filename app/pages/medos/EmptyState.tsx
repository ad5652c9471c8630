// Before the first Me Do: what one is and a way to add it.
import { Plus } from 'lucide-react';
import type { MeDosEmptyState } from '../../core';
import { openMeDoForm } from '../../plan';

export function EmptyState({ empty }: { readonly empty: MeDosEmptyState }) {
  return (
    <section className="empty-state medos-empty" aria-labelledby="medos-empty-heading">
      <h2 id="medos-empty-heading">{empty.heading}</h2>
      <p>{empty.text}</p>
      <button
        type="button"
        className="btn btn-primary"
        onClick={() => {
          openMeDoForm();
        }}
      >
        <Plus aria-hidden="true" size={18} />
        {empty.button}
      </button>
    </section>
  );
}
