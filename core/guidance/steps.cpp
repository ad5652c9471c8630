/*
 * Chooses the step texts the planning helper offers for a goal. stepTexts lists candidates: the
 * starter steps of the goal's topics, followed by three general steps. actionStepText and meDoText
 * walk such lists and claim the first text that is free in the RunContext, so later proposals in
 * the same run skip it. meDoChange wraps a chosen text as an addMeDo change.
 */
#include "guidance/steps.h"

#include "goals/library/library.h"
#include "guidance/proposal_text.h"
#include "guidance/topics.h"
#include "scoring/due.h"
#include "support/text.h"

namespace tovrika::guidance {
namespace {

// A habit still to do in its current period, or a task not done.
bool isOpen(const plan::MeAction& action, const std::string& today) {
  // A habit is open while isHabitDoneNow reports it not done for today; any other kind uses its
  // done flag.
  if (action.kind == "habit") return !scoring::isHabitDoneNow(action, today);
  return !action.done;
}

}  // namespace

const std::array<const char*, 3>& generalSteps() {
  static const std::array<const char*, 3> steps = {"Pick the smallest next step and do it today",
                                                   "Put 15 minutes for this goal on my calendar",
                                                   "Tell one person what I am working toward"};
  return steps;
}

std::vector<std::string> stepTexts(const plan::Goal& goal, const scoring::ScoringIndex& index) {
  std::vector<std::string> out;
  for (const auto& topic : goalTopics(goal, index)) {
    // Topics without starter steps add nothing.
    if (const goals::StarterSteps* steps = goals::starterSteps(topic)) {
      out.insert(out.end(), steps->begin(), steps->end());
    }
  }
  // The general steps always come last, so the list is never empty.
  out.insert(out.end(), generalSteps().begin(), generalSteps().end());
  return out;
}

bool isOwnAction(const ActiveGoal& goal, const std::string& text) {
  const std::string wanted = normalisedText(text);
  for (const plan::MeAction* action : goal.actions) {
    // Both sides are normalised, so spacing, case and punctuation differences still count as the
    // same action.
    if (normalisedText(action->text) == wanted) return true;
  }
  return false;
}

std::optional<std::string> actionStepText(RunContext& context, const ActiveGoal& goal) {
  for (const auto& step : stepTexts(*goal.goal, *context.index)) {
    // A step the goal already has as a Me Action is skipped, because offering it again would add a
    // copy.
    if (isOwnAction(goal, step) || context.isTaken(step)) continue;
    // Taken before returning, so the next call in this run moves on to another text.
    context.take(step);
    return step;
  }
  return std::nullopt;
}

std::optional<std::string> meDoText(RunContext& context, const ActiveGoal& goal) {
  // The goal's open Me Actions are tried first, in action order; step texts are tried only when
  // none of them is free.
  for (const plan::MeAction* action : goal.actions) {
    if (!isOpen(*action, context.today) || context.isTaken(action->text)) continue;
    context.take(action->text);
    return action->text;
  }
  for (const auto& step : stepTexts(*goal.goal, *context.index)) {
    if (isOwnAction(goal, step) || context.isTaken(step)) continue;
    context.take(step);
    return step;
  }
  return std::nullopt;
}

plan::Change meDoChange(const plan::Goal& goal, const std::string& text,
                        std::vector<std::string> scorecards) {
  plan::Change change;
  change.type = "addMeDo";
  change.item = text;
  change.scorecards = std::move(scorecards);
  change.goalId = goal.id;
  // Every Me Do change built here gets priority 8.
  change.priority = 8;
  const std::string why = text::trim(goal.why);
  // An empty or all-space why leaves motivation unset.
  if (!why.empty()) change.motivation = why;
  return change;
}

}  // namespace tovrika::guidance
