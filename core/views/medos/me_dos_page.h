#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

// The Me Dos page in one answer: the ranked to-do list with its reasons, the done list, the
// scorecard chips with their counts and this week's board of Me Dos, habits and tasks.
namespace tovrika::views::medos {

// A row just ticked in the to-do list, held at the index it had.
struct Lingering {
  std::string id;
  long long index = 0;
};

struct MeDosPageArgs {
  std::optional<std::string> filter;  // a scorecard id
  std::string show = "todo";          // "todo", "done" or "week"
  std::vector<Lingering> lingering;
};

// The cache must be synced to the plan and today.
nlohmann::json meDosPageJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                             const MeDosPageArgs& args);

}  // namespace tovrika::views::medos
