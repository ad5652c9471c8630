#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_index.h"

namespace tovrika::scoring {

struct Rhythm {
  const char* rhythm;
  const char* words;
  int perWeek;
};
const std::array<Rhythm, 3>& rhythms();
// An unknown rhythm is read as "weekly", the gentlest ask.
const Rhythm& rhythmInfo(std::string_view rhythm);

bool isCheckInDue(const ScoringIndex& index, const plan::Measure& measure, const plan::Goal& goal,
                  const std::string& today);
bool isHabitDoneNow(const plan::MeAction& action, const std::string& today);

// Days in a row with a check-in, counting from today, or from yesterday when today has none.
int dayStreak(const std::vector<plan::CheckIn>& checkIns, const std::string& today);
int dayStreak(const ScoringIndex& index, const std::string& today);
// Completed weeks in a row, ending last week, in which the goal scored Good or better.
int weekStreak(const ScoringIndex& index, const plan::Goal& goal, const std::string& today,
               int limit = 26);

}  // namespace tovrika::scoring
