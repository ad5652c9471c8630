/*
 * Reduces one measure's check-ins in a window of day numbers to an actual value and a score.
 * moveNumber carries forward its latest reading, and doneOrNot looks only at the first done date.
 * Other kinds sum the values inside the window, or average them for howItFeels, either per day or
 * over the whole window. weekResult converts the string dates and the options, then calls
 * weekResultOver.
 */
#include "scoring/week_result.h"

#include <algorithm>

#include "scoring/progress.h"

namespace tovrika::scoring {

WeekResult weekResultOver(const plan::DraftMeasure& measure, const MeasureCheckIns* checkIns,
                          Day monday, Day last, std::optional<Day> goalEnd) {
  // A null entry reads as no check-ins, which gives the empty result except for an undone one-time
  // measure past its goal's end.
  static const MeasureCheckIns empty;
  const MeasureCheckIns& entries = checkIns ? *checkIns : empty;
  const auto& days = entries.days;

  if (measure.kind == "moveNumber") {
    // The latest reading on or before the window's end carries forward into later weeks.
    auto after = std::upper_bound(days.begin(), days.end(), last);
    if (after == days.begin()) return {};
    double value = entries.values[static_cast<std::size_t>(after - days.begin()) - 1];
    return {value, measureProgress(measure, value)};
  }
  if (measure.kind == "doneOrNot") {
    if (entries.hasDone && entries.firstDone <= last) return {1.0, 100.0};
    // A measure still undone scores zero only once the goal ended before the window's last day;
    // until then it has no score.
    if (goalEnd && *goalEnd < last) return {0.0, 0.0};
    return {};
  }

  auto from = std::lower_bound(days.begin(), days.end(), monday);
  auto to = std::upper_bound(from, days.end(), last);
  if (from == to) return {};
  const bool feeling = measure.kind == "howItFeels";
  auto begin = static_cast<std::size_t>(from - days.begin());
  auto end = static_cast<std::size_t>(to - days.begin());

  // Each day is valued and scored separately, then averaged over the days that have check-ins.
  // Example: values 2 and 3 on one day and 4 on the next give day values 5 and 4, so the actual is
  // 4.5. dayCount is at least 1 because from != to.
  if (measure.period == "day") {
    double valueSum = 0, scoreSum = 0;
    int dayCount = 0;
    for (std::size_t i = begin; i < end;) {
      std::size_t j = i;
      double sum = 0;
      while (j < end && days[j] == days[i]) sum += entries.values[j++];
      const double dayValue = feeling ? sum / static_cast<double>(j - i) : sum;
      valueSum += dayValue;
      scoreSum += measureProgress(measure, dayValue);
      ++dayCount;
      i = j;
    }
    return {valueSum / dayCount, scoreSum / dayCount};
  }

  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += entries.values[i];
  const double value = feeling ? sum / static_cast<double>(end - begin) : sum;
  return {value, measureProgress(measure, value)};
}

WeekResult weekResult(const plan::Measure& measure, const ScoringIndex& index,
                      const std::string& week, const WeekOptions& options) {
  const Day monday = dayNumber(week);
  Day last = monday + 6;
  // The window never runs past `through`.
  if (options.through) last = std::min(last, dayNumber(*options.through));
  std::optional<Day> goalEnd;
  if (options.goalEnd && !options.goalEnd->empty()) goalEnd = dayNumber(*options.goalEnd);
  return weekResultOver(measure, index.checkInsOf(measure.id), monday, last, goalEnd);
}

}  // namespace tovrika::scoring
