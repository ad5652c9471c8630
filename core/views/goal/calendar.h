#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

inline constexpr int kCalendarWeeks = 8;

// One day of a measure's calendar: the words after "{Mon d}: " and how full its square is
// (0 to 1, or above 1 for more than the day's share; none without a check-in).
struct CalendarDayFill {
  std::string text;
  std::optional<double> value;
  bool operator==(const CalendarDayFill&) const = default;
};

// The day from the values checked in on it, in the order the plan stores them.
CalendarDayFill calendarDayFill(const plan::DraftMeasure& measure,
                                const std::vector<double>& values);

// The Monday the calendar starts on: eight weeks back, or the goal's first week when that is
// later (but never after this week).
std::string firstCalendarWeek(const plan::Goal& goal, const std::string& today);

// The check-in calendar of one way to know: eight weeks of days, its facts and its key.
nlohmann::json calendarJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                            const plan::Goal& goal, const plan::Measure& measure);

}  // namespace tovrika::views::goal
