#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "support/result.h"

// Settings' editors of the four scorecards: the limits of their fields, the colours offered,
// each one's hints and way back to the built-in setup, and the rules for adding and removing
// an area.
namespace tovrika::views::settings {

// {"nameLimit", "questionLimit", "areaLimit", "mostAreas", "colours": [{"hue", "word"}],
//  "scorecards": [{"id", "nameHint", "questionHint", "backLabel"}]} in the fixed order.
nlohmann::json scorecardEditorsJson(const plan::Plan& plan);

// The scorecard's areas with `typed` added (trimmed, cut to the area limit), or the sentence
// that refuses it: {"areas": [...]} or {"refused": "..."}.
Result<nlohmann::json> withAreaJson(const plan::Plan& plan, const std::string& scorecardId,
                                    const std::string& typed);

// The scorecard's areas without `area`; the last one stays: {"areas"} or {"refused"}.
Result<nlohmann::json> withoutAreaJson(const plan::Plan& plan, const std::string& scorecardId,
                                       const std::string& area);

}  // namespace tovrika::views::settings
