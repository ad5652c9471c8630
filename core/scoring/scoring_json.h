#pragma once

#include <nlohmann/json.hpp>

#include "scoring/pace.h"
#include "scoring/score_view.h"
#include "scoring/urgency.h"
#include "scoring/week_result.h"

namespace tovrika::scoring {

using Json = nlohmann::json;

// Missing values cross as null, never as zero.
Json toJson(const Score& score);
Json toJson(const WeekResult& result);
Json toJson(const ScoreView& view);
Json toJson(const MeasureView& view);
Json toJson(const Pace& pace);
Json toJson(const MeDoUrgency& entry);

// Read back what a page hands in; a field of the wrong type reads as missing.
WeekResult weekResultFromJson(const Json& value);
Pace paceFromJson(const Json& value);

}  // namespace tovrika::scoring
