/*
 * Counts a scorecard's active goals and its free places under kMostActiveGoals, merges a manual
 * order with the default order of kept picks, and chooses where a first run opens.
 */
#include "start/rank.h"

#include <algorithm>

#include "goals/knowme/knowme.h"
#include "support/text.h"

namespace tovrika::start {

int existingActiveGoals(const plan::Plan& plan, const std::string& scorecardId) {
  return static_cast<int>(std::count_if(
      plan.goals.begin(), plan.goals.end(),
      [&](const auto& goal) { return goal.scorecardId == scorecardId && goal.state == "active"; }));
}

int freeSlots(int existingActive) {
  // Example: 4 active gives 2 free places; 8 active gives 0, not -2.
  return std::max(0, kMostActiveGoals - existingActive);
}

std::vector<const Pick*> orderedKept(const std::vector<Pick>& picks,
                                     const std::optional<plan::Map<std::string>>& goalLines,
                                     const std::optional<std::vector<std::string>>& manualOrder) {
  std::vector<const Pick*> kept = keptPicks(picks, goalLines);
  sortByDefaultOrder(kept);
  if (!manualOrder) return kept;
  std::vector<const Pick*> ordered;
  // Keys no longer kept, or repeated, are skipped. Example: kept [a,b,c] with manual [c,x,c] gives
  // [c], then a and b are appended, giving [c,a,b].
  for (const std::string& key : *manualOrder) {
    auto found =
        std::find_if(kept.begin(), kept.end(), [&](const Pick* p) { return p->key == key; });
    if (found != kept.end() && std::find(ordered.begin(), ordered.end(), *found) == ordered.end()) {
      ordered.push_back(*found);
    }
  }
  for (const Pick* pick : kept) {
    if (std::find(ordered.begin(), ordered.end(), pick) == ordered.end()) ordered.push_back(pick);
  }
  return ordered;
}

std::string firstRunStep(const plan::Plan& plan) {
  // Checked in this order, so a plan without a name opens on reflection even when statements are
  // answered; a name of only spaces counts as none.
  if (text::trim(plan.profile.name).empty()) return "reflection";
  if (knowme::answeredCount(plan.assessment, "healthy") == 0) return "knowme";
  return "borrow";
}

}  // namespace tovrika::start
