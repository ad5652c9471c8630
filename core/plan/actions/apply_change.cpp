/*
 * Carries out the change that a proposal option describes, and records the decision on a waiting
 * proposal. applyChange picks a helper by the change's type; each helper checks the plan as it
 * stands now (goal still active, date later, target different, no open Me Do with the same item)
 * and returns false rather than an error, so a change that no longer fits is reported as stale.
 * decideProposal finds the waiting proposal, applies the chosen option's change, then marks the
 * proposal approved or dismissed with the decision time, and reports "none", "dismissed", "stale"
 * or "approved", with a route only for an approved "open" change.
 */
#include "plan/actions/apply_change.h"

#include "plan/actions/common.h"
#include "plan/actions/goal_rules.h"
#include "support/text.h"

namespace tovrika::plan {

using namespace actions;

namespace {

bool addActionChange(PlanEdit& edit, const Change& change) {
  // The goal id must be present and name a goal that is still active. A missing text becomes empty
  // and a missing kind becomes "task"; addAction then applies its own checks, and any error it
  // returns becomes false.
  if (!change.goalId || !isActiveGoal(edit.plan(), *change.goalId)) return false;
  Json fields = {{"text", change.text.value_or("")}, {"kind", change.kind.value_or("task")}};
  if (change.repeat) fields["repeat"] = *change.repeat;
  return addAction(edit, *change.goalId, fields).ok();
}

bool moveDateChange(PlanEdit& edit, const Change& change) {
  if (!change.goalId || !change.endDate || !isActiveGoal(edit.plan(), *change.goalId)) return false;
  auto index = indexOf(edit.plan().goals, *change.goalId);
  // The end date only moves later: a date equal to or before the goal's current one refuses the
  // change.
  if (!(*change.endDate > edit.plan().goals[static_cast<std::size_t>(index)].endDate)) return false;
  edit.goals()[static_cast<std::size_t>(index)].endDate = *change.endDate;
  return true;
}

bool setTargetChange(PlanEdit& edit, const Change& change) {
  if (!change.measureId || !change.target) return false;
  auto index = indexOf(edit.plan().measures, *change.measureId);
  if (index < 0) return false;
  const Measure& measure = edit.plan().measures[static_cast<std::size_t>(index)];
  // The measure's goal must still be active, and a target equal to the current one counts as not
  // fitting, so such a proposal ends up stale rather than approved.
  if (!isActiveGoal(edit.plan(), measure.goalId) || measure.target == *change.target) return false;
  edit.measures()[static_cast<std::size_t>(index)].target = *change.target;
  return true;
}

bool addMeDoChange(PlanEdit& edit, const Change& change) {
  // Items are compared trimmed and lower-cased, so " Walk " matches an open "walk". Done Me Dos
  // never block a new one.
  Text item = text::lower(text::trim(change.item.value_or("")));
  for (const auto& meDo : edit.plan().meDos) {
    if (!meDo.done && text::lower(text::trim(meDo.item)) == item) return false;
  }
  // The goal is optional, but when one is named it must be active.
  if (change.goalId && !isActiveGoal(edit.plan(), *change.goalId)) return false;
  Json fields = {{"item", change.item.value_or("")},
                 {"scorecards", change.scorecards.value_or(List<Text>{})}};
  if (change.goalId) fields["goalId"] = *change.goalId;
  if (change.priority) fields["priority"] = *change.priority;
  if (change.motivation) fields["motivation"] = *change.motivation;
  return addMeDo(edit, fields).ok();
}

}  // namespace

bool applyChange(PlanEdit& edit, const Change& change) {
  if (change.type == "addAction") return addActionChange(edit, change);
  if (change.type == "moveDate") return moveDateChange(edit, change);
  if (change.type == "setTarget") return setTargetChange(edit, change);
  if (change.type == "addGoal") {
    // The draft is turned back into JSON and goes through addGoalFromDraft with an empty options
    // record; a change without a draft is false.
    return change.draft && addGoalFromDraft(edit, toJson(*change.draft), Json::object()).ok();
  }
  if (change.type == "addMeDo") return addMeDoChange(edit, change);
  if (change.type == "batch") {
    bool any = false;
    // Every change is tried; one that no longer fits does not stop the rest.
    for (const auto& inner : change.changes.value_or(List<Change>{})) {
      // applyChange is called before `|| any` so that short-circuiting never skips the later
      // changes. The batch counts as applied when at least one inner change applied; an empty or
      // missing list gives false.
      any = applyChange(edit, inner) || any;
    }
    return any;
  }
  // "open" and "none" change nothing and always count as applied; any type not handled above gives
  // false.
  return change.type == "open" || change.type == "none";
}

Decision decideProposal(PlanEdit& edit, const std::string& id,
                        const std::optional<std::string>& optionId) {
  auto index = indexOf(edit.plan().proposals, id);
  // A missing proposal, or one already decided, leaves the plan untouched and reports "none".
  if (index < 0 || edit.plan().proposals[static_cast<std::size_t>(index)].state != "waiting") {
    return {"none", std::nullopt};
  }
  std::optional<ProposalOption> option;
  // An option id that matches none of the proposal's options leaves `option` empty, the same as
  // passing no id.
  if (optionId) {
    for (const auto& candidate : edit.plan().proposals[static_cast<std::size_t>(index)].options) {
      if (candidate.id == *optionId) {
        option = candidate;
        break;
      }
    }
  }
  bool applied = option && applyChange(edit, option->change);
  // The change may have added or removed proposals: find this one again.
  index = indexOf(edit.plan().proposals, id);
  if (index >= 0) {
    Proposal& proposal = edit.proposals()[static_cast<std::size_t>(index)];
    // The chosen option id is cleared first and set again only on approval, so a dismissed
    // proposal never keeps one.
    proposal.state = applied ? "approved" : "dismissed";
    proposal.decidedAt = clock::nowMillis();
    proposal.chosenOptionId.reset();
    if (applied) proposal.chosenOptionId = option->id;
  }
  if (!option) return {"dismissed", std::nullopt};
  // A chosen option whose change no longer fits is recorded on the proposal as dismissed, but the
  // caller is told "stale".
  if (!applied) return {"stale", std::nullopt};
  std::optional<std::string> route;
  if (option->change.type == "open") route = option->change.route;
  return {"approved", route};
}

}  // namespace tovrika::plan
