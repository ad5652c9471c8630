#pragma once

#include <optional>
#include <string>

#include "plan/records.h"
#include "scoring/score_view.h"
#include "scoring/scoring_index.h"

namespace tovrika::scoring {

struct Pace {
  std::string status = "none";  // "ahead", "behind", "onPace", "done" or "none"
  std::optional<int> days;
  std::optional<double> progress;
  int daysLeft = 0;
  int totalDays = 1;
  double elapsed = 0;
  std::optional<bool> firstWeek;
  bool operator==(const Pace&) const = default;
};

Pace paceOf(const ScoringIndex& index, const plan::Goal& goal, const std::string& today);
// The same with the goal's view already at hand (its series holds the last two weeks).
Pace paceFrom(const ScoringIndex& index, const plan::Goal& goal, const ScoreView& view,
              const std::string& today);

bool isEnded(const plan::Goal& goal, const std::string& today);
std::string paceWords(const Pace& pace);
std::string daysLeftWords(int daysLeft, bool ended);

}  // namespace tovrika::scoring
