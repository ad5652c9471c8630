#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "start/borrow.h"

// Putting the kept goals in order: a scorecard holds at most six active goals, so the first
// rows fill the free places and the rest wait in Later.
namespace tovrika::start {

inline constexpr int kMostActiveGoals = 6;

// The scorecard's goals that are active now.
int existingActiveGoals(const plan::Plan& plan, const std::string& scorecardId);
// Six less the active goals, never below 0.
int freeSlots(int existingActive);

// The kept picks in rank order: before any reordering the default order; after it, the
// person's order (keys no longer kept are skipped) followed by newly kept picks in default
// order.
std::vector<const Pick*> orderedKept(const std::vector<Pick>& picks,
                                     const std::optional<plan::Map<std::string>>& goalLines,
                                     const std::optional<std::vector<std::string>>& manualOrder);

// Where a first run opens: "reflection" without a name, "knowme" while no Healthy Me statement
// is answered, else "borrow".
std::string firstRunStep(const plan::Plan& plan);

}  // namespace tovrika::start
