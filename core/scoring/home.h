#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::scoring {

// Home's order of goals across scorecards: scorecard, rank, creation.
bool homeGoalBefore(const plan::Goal* a, const plan::Goal* b);

// Active goals in Home's order.
std::vector<const plan::Goal*> homeGoalOrder(const std::vector<plan::Goal>& goals);

// The ids of the active goals whose pace is "behind": what Me Do urgency weighs.
std::set<std::string> behindGoals(ScoringCache& cache);

// Every measure that asks for a check-in today, goal by goal in Home's order.
std::vector<std::string> dueMeasureIds(ScoringCache& cache);

// The habits of active goals as Home lists them: daily before weekly, then goal order, then
// the habit's own order.
std::vector<const plan::MeAction*> homeHabits(const std::vector<plan::MeAction>& actions,
                                              const std::vector<plan::Goal>& goals);

// "Every day", or for a weekly habit "Every week, done {weekday}" naming the latest day this
// week before today on which it was done, else "Every week".
std::string habitRhythmWords(const plan::MeAction& habit, const std::string& today);

// Up to three active goals that most need attention: completed last-week scores first, lowest
// first, then rank, then scorecard order.
std::vector<std::string> focusGoals(ScoringCache& cache);

// "Due today", "Due tomorrow", "Due yesterday" or "Due {short date}"; nothing without a due date.
std::optional<std::string> meDoDueWords(const plan::MeDo& meDo, const std::string& today);

// Everything Home draws, in one answer. `keepOpen` are Me Dos ticked during this visit,
// ranked as if still open so they keep their place.
nlohmann::json homeJson(ScoringCache& cache, const plan::Plan& plan,
                        const std::set<std::string>& keepOpen);

}  // namespace tovrika::scoring
