#pragma once

// The goal, Me Action and Me Do rules that several actions share: the proposal changes
// call them as well as the screens' own actions.

#include "plan/edit.h"
#include "support/result.h"

namespace tovrika::plan {

inline constexpr int kMostActiveGoals = 6;

bool isGoalState(std::string_view state);
// The largest rank among the scorecard's active goals plus one (1 when there are none),
// leaving out the goal with `exceptId`.
double nextRank(const Plan& plan, std::string_view scorecardId, std::string_view exceptId = "");
bool isActiveGoal(const Plan& plan, std::string_view goalId);
// A new goal goes to "later" once this reaches kMostActiveGoals.
int activeGoalsIn(const Plan& plan, std::string_view scorecardId);

// `options` may give `state` and `startDate`. Refuses a draft that is not a whole draft.
Result<Goal> addGoalFromDraft(PlanEdit& edit, const Json& draft, const Json& options);
// Removes the goal with everything that belongs to it or points at it.
void removeGoal(PlanEdit& edit, std::string_view id);

Result<MeAction> addAction(PlanEdit& edit, std::string_view goalId, const Json& fields);
Result<MeDo> addMeDo(PlanEdit& edit, const Json& fields);

}  // namespace tovrika::plan
