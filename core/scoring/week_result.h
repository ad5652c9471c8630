#pragma once

#include <optional>
#include <string>

#include "plan/records.h"
#include "scoring/day_number.h"
#include "scoring/levels.h"
#include "scoring/scoring_index.h"

namespace tovrika::scoring {

// What one measure came to over one window. Both none is the empty result: no score,
// which is never a score of zero.
struct WeekResult {
  std::optional<double> actual;
  Score score;
  bool operator==(const WeekResult&) const = default;
};

struct WeekOptions {
  std::optional<std::string> through;  // the window ends here when it is before Sunday
  std::optional<std::string> goalEnd;  // a one-time measure undone after it scores zero
};

WeekResult weekResult(const plan::Measure& measure, const ScoringIndex& index,
                      const std::string& week, const WeekOptions& options = {});

// The same over whole day numbers: the window is monday..last. Views call this in loops.
WeekResult weekResultOver(const plan::DraftMeasure& measure, const MeasureCheckIns* checkIns,
                          Day monday, Day last, std::optional<Day> goalEnd);

}  // namespace tovrika::scoring
