/*
 * Decides whether a measure needs a check-in today and whether a repeating action counts as done,
 * and counts streaks of days with check-ins and of good weeks. Dates become day numbers so every
 * comparison is on integers. The check-in days taken from `ScoringIndex` are searched with
 * `binary_search` and `lower_bound`, so they are taken as sorted.
 */
#include "scoring/due.h"

#include <algorithm>
#include <set>

#include "scoring/levels.h"
#include "scoring/week_scores.h"

namespace tovrika::scoring {

const std::array<Rhythm, 3>& rhythms() {
  static const std::array<Rhythm, 3> table = {{
      {"daily", "Every day", 7},
      {"twiceWeekly", "2 times per week", 2},
      {"weekly", "Once a week", 1},
  }};
  return table;
}

const Rhythm& rhythmInfo(std::string_view rhythm) {
  for (const auto& entry : rhythms()) {
    if (rhythm == entry.rhythm) return entry;
  }
  // An unknown rhythm is treated as weekly, once a week.
  return rhythms()[2];
}

bool isCheckInDue(const ScoringIndex& index, const plan::Measure& measure, const plan::Goal& goal,
                  const std::string& today) {
  // A text comparison, which orders zero-padded YYYY-MM-DD dates by date; a done-or-not measure is
  // never due.
  if (goal.state != "active" || today < goal.startDate || measure.kind == "doneOrNot") {
    return false;
  }
  const Day now = dayNumber(today);
  const MeasureCheckIns* checkIns = index.checkInsOf(measure.id);
  if (checkIns && std::binary_search(checkIns->days.begin(), checkIns->days.end(), now)) {
    return false;
  }
  const Rhythm& rhythm = rhythmInfo(goal.rhythm);
  // A daily goal not yet checked in today is due.
  if (rhythm.perWeek >= 7) return true;
  int daysWithCheckIn = 0;
  if (checkIns) {
    // Counts distinct days from this Monday up to today: twice weekly with check-ins on Mon, Mon
    // and Wed counts 2 days, so not due.
    auto from = std::lower_bound(checkIns->days.begin(), checkIns->days.end(), mondayOf(now));
    for (auto it = from; it != checkIns->days.end() && *it <= now; ++it) {
      if (it == from || *it != *(it - 1)) ++daysWithCheckIn;  // days, not check-ins
    }
  }
  return daysWithCheckIn < rhythm.perWeek;
}

bool isHabitDoneNow(const plan::MeAction& action, const std::string& today) {
  // A weekly habit is done if any done date falls between this Monday and Sunday; any other is
  // done only on today's exact date.
  if (action.repeat && *action.repeat == "weekly") {
    const Day monday = mondayOf(dayNumber(today));
    return std::any_of(action.doneDates.begin(), action.doneDates.end(), [&](const auto& date) {
      const Day day = dayNumber(date);
      return day >= monday && day <= monday + 6;
    });
  }
  return std::find(action.doneDates.begin(), action.doneDates.end(), today) !=
         action.doneDates.end();
}

namespace {

int streakOver(const std::vector<Day>& sortedDays, Day today) {
  auto has = [&](Day day) { return std::binary_search(sortedDays.begin(), sortedDays.end(), day); };
  // The streak may end yesterday, so it is not broken before today's check-in is made.
  Day day = has(today) ? today : today - 1;
  int count = 0;
  while (has(day)) {
    ++count;
    --day;
  }
  return count;
}

}  // namespace

int dayStreak(const std::vector<plan::CheckIn>& checkIns, const std::string& today) {
  std::vector<Day> days;
  days.reserve(checkIns.size());
  for (const auto& checkIn : checkIns) days.push_back(dayNumber(checkIn.date));
  // Sorted for the binary search in `streakOver`; duplicate days do no harm.
  std::sort(days.begin(), days.end());
  return streakOver(days, dayNumber(today));
}

int dayStreak(const ScoringIndex& index, const std::string& today) {
  return streakOver(index.checkInDays, dayNumber(today));
}

int weekStreak(const ScoringIndex& index, const plan::Goal& goal, const std::string& today,
               int limit) {
  int count = 0;
  Day monday = mondayOf(dayNumber(today));
  // Starts with last week, not the current one, and counts back until a week has no score or
  // rounds below `kGoodOrBetter`, at most `limit` weeks.
  for (int w = 0; w < limit; ++w) {
    monday -= 7;
    Score score = goalScoreOver(index, goal, monday, monday + 6);
    if (!score || roundHalfUp(*score) < kGoodOrBetter) break;
    ++count;
  }
  return count;
}

}  // namespace tovrika::scoring
