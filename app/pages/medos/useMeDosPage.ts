// The Me Dos page's choices while it is open (view, show, filter, the rows just ticked) and its
// one answer from the core for them.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { MeDoLingering, MeDosPageAnswer, MeDosShow } from '../../core';
import type { ScorecardId } from '../../plan';
import { toast, toggleMeDo, usePlanStore } from '../../plan';
import { pageAnswer } from '../pageAnswer';

// How long a row ticked in the to-do list stays at its place before the rows close up.
export const lingerMs = 1100;

export type MeDosView = 'list' | 'week';
export type MeDosListShow = 'todo' | 'done';

export interface MeDosPageState {
  readonly answer: MeDosPageAnswer;
  readonly view: MeDosView;
  readonly show: MeDosListShow;
  readonly filter: ScorecardId | null;
  readonly setView: (view: MeDosView) => void;
  readonly setShow: (show: MeDosListShow) => void;
  readonly setFilter: (filter: ScorecardId | null) => void;
  // Ticks or unticks a Me Do; a row of the to-do list passes its index so it lingers there.
  readonly tick: (id: string, done: boolean, index?: number) => void;
}

export function useMeDosPage(): MeDosPageState {
  const plan = usePlanStore((state) => state.data);
  const [view, setView] = useState<MeDosView>('list');
  const [show, setShow] = useState<MeDosListShow>('todo');
  const [filter, setFilter] = useState<ScorecardId | null>(null);
  const [lingering, setLingering] = useState<readonly MeDoLingering[]>([]);
  const timers = useRef(new Map<string, number>());

  useEffect(() => {
    const running = timers.current;
    return () => {
      for (const timer of running.values()) window.clearTimeout(timer);
      running.clear();
    };
  }, []);

  const forget = useCallback((id: string) => {
    const timer = timers.current.get(id);
    if (timer !== undefined) window.clearTimeout(timer);
    timers.current.delete(id);
    setLingering((rows) => rows.filter((row) => row.id !== id));
  }, []);

  const shown: MeDosShow = view === 'week' ? 'week' : show;
  const answer = pageAnswer(plan, 'views.meDosPage', { filter, show: shown, lingering });

  const tick = useCallback(
    (id: string, done: boolean, index?: number) => {
      const result = toggleMeDo(id);
      if (!result.ok) return;
      if (done) {
        forget(id);
        return;
      }
      toast(answer.doneToast, 'good');
      if (index === undefined) return;
      const old = timers.current.get(id);
      if (old !== undefined) window.clearTimeout(old);
      timers.current.set(
        id,
        window.setTimeout(() => {
          forget(id);
        }, lingerMs),
      );
      setLingering((rows) => [...rows.filter((row) => row.id !== id), { id, index }]);
    },
    [answer.doneToast, forget],
  );

  return { answer, view, show, filter, setView, setShow, setFilter, tick };
}
