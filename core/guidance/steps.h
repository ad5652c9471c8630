#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "guidance/run_context.h"
#include "plan/records.h"

// The small steps the planning helper offers for a goal: as Me Actions when it adjusts a
// goal's route, as Me Dos when it picks the week's vital few or evens out the balance.
namespace tovrika::guidance {

// Offered for every goal after the steps of its topics.
const std::array<const char*, 3>& generalSteps();

// The starter steps of each of the goal's topics in topic order, then the general steps.
std::vector<std::string> stepTexts(const plan::Goal& goal, const scoring::ScoringIndex& index);

// Whether one of the goal's Me Actions already reads this text.
bool isOwnAction(const ActiveGoal& goal, const std::string& text);

// The first step text that is neither one of the goal's Me Actions nor taken; taken from now on.
std::optional<std::string> actionStepText(RunContext& context, const ActiveGoal& goal);

// The first text not taken among the goal's open Me Actions, then its step texts that are
// not yet Me Actions; taken from now on.
std::optional<std::string> meDoText(RunContext& context, const ActiveGoal& goal);

// The Me Do change that puts the text on the to-do list for the goal.
plan::Change meDoChange(const plan::Goal& goal, const std::string& text,
                        std::vector<std::string> scorecards);

}  // namespace tovrika::guidance
