#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "plan/records.h"
#include "scoring/day_number.h"

namespace tovrika::scoring {

// One measure's check-ins, ordered by date; on one date, in the order the plan stores them,
// so the value stored last on a date is the last of its run.
struct MeasureCheckIns {
  std::vector<Day> days;
  std::vector<double> values;
  Day firstDone = 0;  // the earliest date with a value of 1 or more, when hasDone
  bool hasDone = false;
};

struct ScoringIndex {
  std::unordered_map<std::string, MeasureCheckIns> idx;
  std::unordered_map<std::string, std::vector<plan::Measure>> measuresByGoal;
  std::vector<plan::Goal> goals;
  std::vector<Day> checkInDays;  // every date with any check-in, ascending, once each

  const MeasureCheckIns* checkInsOf(const std::string& measureId) const;
  const std::vector<plan::Measure>& measuresOf(const std::string& goalId) const;
  const plan::Goal* goal(const std::string& goalId) const;
};

ScoringIndex buildScoringIndex(const std::vector<plan::Goal>& goals,
                               const std::vector<plan::Measure>& measures,
                               const std::vector<plan::CheckIn>& checkIns);

}  // namespace tovrika::scoring
