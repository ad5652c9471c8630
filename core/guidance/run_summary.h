#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_index.h"

namespace tovrika::guidance {

// How a goal's whole run went, from its first week to the last one that ends by its end date.
struct RunSummary {
  int weeks = 0;
  int scored = 0;
  std::optional<double> average;
  std::optional<std::string> face;
  int bestRun = 0;
  std::vector<std::string> lines;  // one per measure, in plan order
  bool operator==(const RunSummary&) const = default;
};

// The Mondays of the run: from the start's week, while the week's Sunday is not after the end;
// a goal shorter than its first week still has that week.
std::vector<std::string> runWeeks(const plan::Goal& goal);

RunSummary runSummary(const scoring::ScoringIndex& index, const plan::Goal& goal);

// "You gave {goal} 8 weeks. Over them it came out So-so at 68%, ..."
std::string runSentence(const plan::Goal& goal, const RunSummary& summary);

}  // namespace tovrika::guidance
