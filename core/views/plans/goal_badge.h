#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/score_view.h"
#include "scoring/scoring_cache.h"

// How a score view reads at a glance: the face it shows, the word beside it, and the badge of a
// goal in a list of goals.
namespace tovrika::views::plans {

// The level whose face the view shows, or "none": a week still under way has no face yet.
std::string viewFace(const scoring::ScoreView& view);

// "No check-in yet" without a score, "So far this week" while provisional, else the level word.
std::string viewWord(const scoring::ScoreView& view);

// A goal's face badge: {level, word, text}. The text is the level word with the score, "{score
// text} so far" while the week is under way, and "No check-in yet" without a score.
nlohmann::json badgeJson(const scoring::ScoreView& view);
nlohmann::json goalBadgeJson(scoring::ScoringCache& cache, const plan::Goal& goal);

// A goal as a row of a list of goals: {position, id, name, badge}.
nlohmann::json goalRowJson(scoring::ScoringCache& cache, const plan::Goal& goal, int position);

}  // namespace tovrika::views::plans
