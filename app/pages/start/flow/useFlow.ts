// A Getting Started run as the page holds it: the core keeps the run (its step, picks and
// order) for as long as the program runs; the page keeps only its key and asks for the run's
// view again after every change, its own or the plan's.
import { useCallback, useMemo, useState } from 'react';
import { call } from '../../../core';
import type { FlowView, MethodArgs, MethodName, MethodResult } from '../../../core';
import { toast, usePlanStore } from '../../../plan';
import type { ScorecardId } from '../../../plan';

// The methods that act on a run, named by its key.
export type RunMethod = Exclude<Extract<MethodName, `start.${string}`>, 'start.flow'>;
export type RunArgs<M extends RunMethod> = Omit<MethodArgs<M>, 'key'>;

export type Act = <M extends RunMethod>(method: M, args: RunArgs<M>) => MethodResult<M> | null;

export interface FlowControls {
  // Null once the run has finished.
  readonly view: FlowView | null;
  // Acts on the run and draws it anew; a refusal is shown as a toast and answers null.
  readonly act: Act;
}

export function useFlow(scorecardId: ScorecardId, firstRun: boolean): FlowControls {
  const plan = usePlanStore((state) => state.data);
  const createdAt = plan.profile.createdAt;
  const [version, setVersion] = useState(0);
  // A new plan is a new run.
  const key = useMemo(() => {
    const opened = call('start.flow', firstRun ? { firstRun: true } : { scorecardId });
    if (!opened.ok) throw new Error(opened.error);
    return opened.value.key;
    // eslint-disable-next-line react-hooks/exhaustive-deps -- the run belongs to this plan
  }, [scorecardId, firstRun, createdAt]);
  const view = useMemo(() => {
    const answer = call('start.view', { key });
    return answer.ok ? answer.value : null;
    // eslint-disable-next-line react-hooks/exhaustive-deps -- drawn anew for each plan and change
  }, [key, plan, version]);
  const act = useCallback<Act>(
    (method, args) => {
      const answer = call(method, { ...args, key });
      setVersion((v) => v + 1);
      if (!answer.ok) {
        toast(answer.error, 'plain');
        return null;
      }
      return answer.value;
    },
    [key],
  );
  return { view, act };
}
