// Goal settings: the goal's words, area, end date, rhythm and other scorecards, where it stands,
// and its removal. The core answers the problems and hints for the form as it stands.
import { useId, useMemo, useState } from 'react';
import { call } from '../../../core';
import type { GoalSettingsView, GoalState, SettingsForm } from '../../../core';
import { ConfirmTwiceButton, Dialog, Segmented } from '../../../components';
import { Term } from '../../../glossary';
import { navigate, removeGoal, setGoalState, toast, updateGoal } from '../../../plan';
import type { Goal } from '../../../plan';

export interface GoalSettingsDialogProps {
  readonly goal: Goal;
  readonly onClose: () => void;
}

function settingsView(id: string, form: SettingsForm): GoalSettingsView {
  const answer = call('views.goalSettings', { id, form });
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

export function GoalSettingsDialog({ goal, onClose }: GoalSettingsDialogProps) {
  const [form, setForm] = useState<SettingsForm>(() => ({
    name: goal.name,
    want: goal.want,
    why: goal.why,
    area: goal.area,
    endDate: goal.endDate,
    rhythm: goal.rhythm,
    alsoIn: goal.alsoIn,
  }));
  const [showProblems, setShowProblems] = useState(false);
  const [fullAlert, setFullAlert] = useState(false);
  // The goal is a dependency: a state button changes it while the dialog stays open.
  const view = useMemo(() => settingsView(goal.id, form), [goal, form]);
  const ids = { name: useId(), end: useId(), endNote: useId(), nameNote: useId() };
  const change = (fields: Partial<SettingsForm>) => {
    setForm((old) => ({ ...old, ...fields }));
  };
  const nameProblem = showProblems ? view.problems.name : null;
  const endProblem = showProblems ? view.problems.endDate : null;

  const moveTo = (state: GoalState, words: string) => {
    if (state === 'active' && view.scorecardFull) {
      setFullAlert(true);
      return;
    }
    setFullAlert(false);
    const moved = setGoalState(goal.id, state);
    if (!moved.ok) {
      toast(moved.error);
      return;
    }
    toast(words, 'good');
  };

  const save = () => {
    setShowProblems(true);
    if (view.record === null) return;
    const saved = updateGoal(goal.id, view.record);
    if (!saved.ok) {
      toast(saved.error);
      return;
    }
    toast('Goal saved', 'good');
    onClose();
  };

  return (
    <Dialog
      wide
      title={view.title}
      subtitle={view.subtitle}
      onClose={onClose}
      footer={
        <>
          <button type="button" className="btn" onClick={onClose}>
            Cancel
          </button>
          <button type="button" className="btn btn-primary" onClick={save}>
            Save changes
          </button>
        </>
      }
    >
      <div className="goal-settings">
        <div className="field">
          <label className="field-label" htmlFor={ids.name}>
            <Term term="goal" />
          </label>
          <input
            id={ids.name}
            className="goal-settings-name"
            maxLength={60}
            value={form.name}
            aria-invalid={nameProblem !== null}
            aria-describedby={nameProblem !== null ? ids.nameNote : undefined}
            onChange={(event) => {
              change({ name: event.target.value });
            }}
          />
          {nameProblem !== null && (
            <span id={ids.nameNote} className="goal-problem">
              {nameProblem}
            </span>
          )}
        </div>
        <label className="field">
          <span>What I want to do</span>
          <textarea
            rows={3}
            maxLength={240}
            value={form.want}
            onChange={(event) => {
              change({ want: event.target.value });
            }}
          />
        </label>
        <label className="field">
          <span>
            <Term term="why" />
          </span>
          <textarea
            rows={3}
            maxLength={240}
            placeholder="Why do I want it?"
            value={form.why}
            onChange={(event) => {
              change({ why: event.target.value });
            }}
          />
        </label>
        <label className="field">
          <span>
            <Term term="area" />
          </span>
          <select
            value={form.area}
            onChange={(event) => {
              change({ area: event.target.value });
            }}
          >
            {view.areas.map((area) => (
              <option key={area} value={area}>
                {area}
              </option>
            ))}
          </select>
        </label>
        <div className="field">
          <label className="field-label" htmlFor={ids.end}>
            <Term term="evaluate" />: the end date
          </label>
          <input
            id={ids.end}
            type="date"
            min={view.minEndDate}
            value={form.endDate}
            aria-invalid={endProblem !== null}
            aria-describedby={ids.endNote}
            onChange={(event) => {
              change({ endDate: event.target.value });
            }}
          />
          <span id={ids.endNote} className={endProblem !== null ? 'goal-problem' : 'field-hint'}>
            {endProblem ?? view.endDateHint ?? ''}
          </span>
        </div>
        <div className="field">
          <span className="field-label">
            <Term term="checkin" />
          </span>
          <Segmented
            label="How often I check in"
            options={view.rhythms.map((choice) => ({ value: choice.rhythm, label: choice.label }))}
            value={form.rhythm}
            onChange={(rhythm) => {
              change({ rhythm });
            }}
          />
        </div>
        <div className="field">
          <span className="field-label">Also counts in</span>
          <div className="chips">
            <span className="chip">{view.homeChip}</span>
            <span
              className="chips"
              role="group"
              aria-label="Other scorecards this goal also counts in"
            >
              {view.otherScorecards.map((scorecard) => {
                const pressed = form.alsoIn.includes(scorecard.id);
                return (
                  <button
                    key={scorecard.id}
                    type="button"
                    className="chip chip-toggle"
                    aria-pressed={pressed}
                    onClick={() => {
                      change({
                        alsoIn: pressed
                          ? form.alsoIn.filter((id) => id !== scorecard.id)
                          : [...form.alsoIn, scorecard.id],
                      });
                    }}
                  >
                    {scorecard.name}
                  </button>
                );
              })}
            </span>
          </div>
          <span className="field-hint">{view.alsoInHint}</span>
        </div>
        <div className="field">
          <span className="field-label">Where this goal stands</span>
          {view.stateHint !== null && <span className="field-hint">{view.stateHint}</span>}
          {fullAlert && (
            <p role="alert" className="goal-problem">
              {view.fullAlert}
            </p>
          )}
          <div className="goal-settings-states">
            {view.stateButtons.map((button) => (
              <button
                key={button.state}
                type="button"
                className="btn btn-small"
                onClick={() => {
                  moveTo(button.state, button.toast);
                }}
              >
                {button.label}
              </button>
            ))}
            <ConfirmTwiceButton
              label="Remove goal"
              confirmLabel="Remove it with its check-ins"
              onConfirm={() => {
                const removed = removeGoal(goal.id);
                if (!removed.ok) {
                  toast(removed.error);
                  return;
                }
                toast('Goal removed', 'good');
                onClose();
                navigate('scorecard', goal.scorecardId);
              }}
            />
          </div>
        </div>
      </div>
    </Dialog>
  );
}
