#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "plan/records.h"
#include "scoring/pace.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// The big line of "Am I on pace?".
std::string paceHeadline(const scoring::Pace& pace, bool provisional, const std::string& state);

// The smaller line under it; none when nothing more is worth saying.
std::optional<std::string> paceDetail(const scoring::Pace& pace, const plan::Goal& goal,
                                      bool anyScoredWeek, int streak);

// "Am I on pace?": face, headline, status, change, detail and the days-left ring.
nlohmann::json heroJson(scoring::ScoringCache& cache, const plan::Goal& goal);

// What I want to do, my why and the check-in rhythm, as the page words them.
nlohmann::json goalWordsJson(scoring::ScoringCache& cache, const plan::Goal& goal);

}  // namespace tovrika::views::goal
