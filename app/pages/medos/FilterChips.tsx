// "Show one scorecard": All and the four scorecards with their counts; pressing the pressed
// scorecard shows all again.
import type { FocusEvent } from 'react';
import type { MeDoChip } from '../../core';
import type { ScorecardId } from '../../plan';

export interface FilterChipsProps {
  readonly chips: readonly MeDoChip[];
  readonly filter: ScorecardId | null;
  readonly onFilter: (filter: ScorecardId | null) => void;
  // One strip on the phone: a chip taking the focus is scrolled into sight.
  readonly strip: boolean;
}

function scrollIntoSight(event: FocusEvent<HTMLButtonElement>) {
  // Test documents may have no scrolling at all.
  const chip = event.currentTarget;
  if ('scrollIntoView' in chip) chip.scrollIntoView({ block: 'nearest', inline: 'nearest' });
}

export function FilterChips({ chips, filter, onFilter, strip }: FilterChipsProps) {
  return (
    <div
      role="group"
      aria-label="Show one scorecard"
      className={strip ? 'chips medos-chips medos-chips-strip' : 'chips medos-chips'}
    >
      {chips.map((chip) => {
        const pressed = chip.id === filter;
        const id = chip.id;
        return (
          <button
            key={id ?? 'all'}
            type="button"
            aria-pressed={pressed}
            className={id === null ? 'chip medos-chip' : 'chip sc-chip medos-chip'}
            style={
              id === null
                ? undefined
                : {
                    color: `var(--sc-${id}-ink)`,
                    ['--chip-sc' as string]: `var(--sc-${id})`,
                    ['--chip-sc-soft' as string]: `var(--sc-${id}-soft)`,
                  }
            }
            onFocus={strip ? scrollIntoSight : undefined}
            onClick={() => {
              onFilter(id === null || pressed ? null : id);
            }}
          >
            {chip.name}
            {chip.count !== null && (
              <>
                {' '}
                <span className="medos-chip-count">{chip.count}</span>
              </>
            )}
          </button>
        );
      })}
    </div>
  );
}
