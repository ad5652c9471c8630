/*
 * Builds the lookup tables scoring reads: each goal's measures, each measure's check-ins as
 * parallel day and value lists sorted by date, and every date that has a check-in. Only
 * buildScoringIndex fills them. The accessors return null or an empty list for an unknown id.
 */
#include "scoring/scoring_index.h"

#include <algorithm>
#include <numeric>

namespace tovrika::scoring {

const MeasureCheckIns* ScoringIndex::checkInsOf(const std::string& measureId) const {
  auto found = idx.find(measureId);
  return found == idx.end() ? nullptr : &found->second;
}

const std::vector<plan::Measure>& ScoringIndex::measuresOf(const std::string& goalId) const {
  // A static empty list lets an unknown goal still return a reference that outlives the call.
  static const std::vector<plan::Measure> none;
  auto found = measuresByGoal.find(goalId);
  return found == measuresByGoal.end() ? none : found->second;
}

const plan::Goal* ScoringIndex::goal(const std::string& goalId) const {
  // Linear scan; if ids repeat, the first goal wins.
  for (const auto& g : goals) {
    if (g.id == goalId) return &g;
  }
  return nullptr;
}

ScoringIndex buildScoringIndex(const std::vector<plan::Goal>& goals,
                               const std::vector<plan::Measure>& measures,
                               const std::vector<plan::CheckIn>& checkIns) {
  ScoringIndex index;
  index.goals = goals;
  for (const auto& measure : measures) index.measuresByGoal[measure.goalId].push_back(measure);

  // Positions grouped by measure, each group sorted by date; a stable sort keeps the plan's
  // order within one date.
  std::unordered_map<std::string, std::vector<std::size_t>> positions;
  std::vector<Day> days(checkIns.size());
  for (std::size_t i = 0; i < checkIns.size(); ++i) {
    // Each date is converted once and reused by both the sort and the entries.
    days[i] = dayNumber(checkIns[i].date);
    positions[checkIns[i].measureId].push_back(i);
  }
  for (auto& [measureId, list] : positions) {
    std::stable_sort(list.begin(), list.end(),
                     [&days](std::size_t a, std::size_t b) { return days[a] < days[b]; });
    MeasureCheckIns& entry = index.idx[measureId];
    entry.days.reserve(list.size());
    entry.values.reserve(list.size());
    for (std::size_t i : list) {
      entry.days.push_back(days[i]);
      entry.values.push_back(checkIns[i].value);
      // Any value of 1 or more counts as done.
      if (checkIns[i].value >= 1 && !entry.hasDone) {
        entry.hasDone = true;
        entry.firstDone = days[i];  // dates ascend, so the first found is the earliest
      }
    }
  }
  // Example: days 5, 3, 5 become 3, 5.
  index.checkInDays = days;
  std::sort(index.checkInDays.begin(), index.checkInDays.end());
  index.checkInDays.erase(std::unique(index.checkInDays.begin(), index.checkInDays.end()),
                          index.checkInDays.end());
  return index;
}

}  // namespace tovrika::scoring
