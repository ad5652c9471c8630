/*
 * Builds the check-in calendar of one goal's way to know as JSON. It covers kCalendarWeeks weeks
 * of days from the Monday that firstCalendarWeek picks, and fills each day through calendarDayFill
 * from the values the scoring index holds for that date. A few facts and the colour key follow the
 * weeks. The cache supplies today, the check-in index, the measure's week view and the streak.
 * Dates are strings and are compared with < and >.
 */
#include "views/goal/calendar.h"

#include <algorithm>

#include "plan/dates.h"
#include "scoring/day_number.h"
#include "scoring/due.h"
#include "scoring/levels.h"
#include "scoring/words.h"

namespace tovrika::views::goal {
namespace calendar_detail {

using Json = nlohmann::json;

std::string earliestWeek(const std::string& today) {
  // Takes the Monday of today's week back 7 × (kCalendarWeeks − 1) days, so the shown weeks end
  // with this week: with 8 weeks that is 49 days back.
  return dates::addDays(dates::weekStart(today), -7 * (kCalendarWeeks - 1));
}

// The values of one date, from the index's runs of dates.
std::vector<double> valuesOn(const scoring::MeasureCheckIns* checkIns, scoring::Day day) {
  if (!checkIns) return {};
  // equal_range needs days sorted ascending, and values runs parallel to days, so the same offsets
  // cut out every value checked in on that day. A day without a check-in gives an empty range.
  const auto [from, to] = std::equal_range(checkIns->days.begin(), checkIns->days.end(), day);
  const auto first = static_cast<std::size_t>(from - checkIns->days.begin());
  const auto last = static_cast<std::size_t>(to - checkIns->days.begin());
  return {checkIns->values.begin() + static_cast<std::ptrdiff_t>(first),
          checkIns->values.begin() + static_cast<std::ptrdiff_t>(last)};
}

// A null label or term becomes JSON null rather than a string, so a fact can carry either one.
Json factJson(const char* label, const char* term, const std::string& text) {
  return {{"label", label ? Json(label) : Json(nullptr)},
          {"term", term ? Json(term) : Json(nullptr)},
          {"text", text}};
}

}  // namespace calendar_detail

CalendarDayFill calendarDayFill(const plan::DraftMeasure& m, const std::vector<double>& values) {
  if (values.empty()) return {"no check-in", std::nullopt};
  double sum = 0;
  for (double v : values) sum += v;
  // A feeling averages the day's values and fills at a hundredth of the average: values 60 and 80
  // average 70 and fill 0.7.
  if (m.kind == "howItFeels") {
    const double average = sum / static_cast<double>(values.size());
    return {scoring::feelingWord(average), average / 100};
  }
  // A moving number shows only the day's last value and always fills its square.
  if (m.kind == "moveNumber") return {scoring::formatAmount(values.back(), m.unit), 1.0};
  if (m.kind == "doneOrNot")
    return sum >= 1 ? CalendarDayFill{"done", 1.0} : CalendarDayFill{"not done yet", 0.0};
  const std::string amount = scoring::formatAmount(sum, m.unit);
  if (m.kind == "howOften") return {amount, sum >= 1 ? 1.0 : 0.0};
  // An amount fills its square at the day's share of the target: all of a daily target, or
  // half of a weekly one, since a week's amount is rarely spread over all seven days.
  const double share = m.period == "day" ? m.target : m.target / 2;
  // With no positive share, as with a target of 0, any positive amount fills the square whole.
  if (share <= 0) return {amount, sum > 0 ? 1.0 : 0.0};
  // For example, a weekly target of 10 gives a share of 5, so 3 that day fills 0.6 and 7 fills
  // 1.4.
  return {amount, sum / share};
}

std::string firstCalendarWeek(const plan::Goal& goal, const std::string& today) {
  const std::string earliest = calendar_detail::earliestWeek(today);
  const std::string startWeek = dates::weekStart(goal.startDate);
  // A goal that starts after the earliest week moves the calendar's start to its own start week,
  // and min stops a start in a coming week from pushing the calendar past this week.
  if (startWeek > earliest) return std::min(startWeek, dates::weekStart(today));
  return earliest;
}

nlohmann::json calendarJson(scoring::ScoringCache& cache, const plan::Plan& /*plan*/,
                            const plan::Goal& goal, const plan::Measure& measure) {
  using calendar_detail::Json;
  const std::string& today = cache.today();
  const std::string first = firstCalendarWeek(goal, today);
  const scoring::MeasureCheckIns* checkIns = cache.index().checkInsOf(measure.id);

  Json weeks = Json::array();
  int checkedDays = 0;
  for (int w = 0; w < kCalendarWeeks; ++w) {
    const std::string monday = dates::addDays(first, 7 * w);
    Json days = Json::array();
    for (const auto& date : dates::datesFrom(monday, dates::weekEnd(monday))) {
      const std::vector<double> values =
          calendar_detail::valuesOn(checkIns, scoring::dayNumber(date));
      const std::string shown = dates::shortDate(date);
      // Every day starts as a future square with no value, and only a day that gets drawn clears
      // future.
      Json day = {{"date", date}, {"value", nullptr}, {"future", true}, {"title", shown}};
      if (date > today) {
        days.push_back(std::move(day));
        continue;
      }
      // This count comes before the start check, so a check-in dated before the goal started is
      // still counted and drawn.
      if (!values.empty()) ++checkedDays;
      // A day before the start with nothing checked in keeps future true and shares the grey of
      // days still to come.
      if (date < goal.startDate && values.empty()) {
        day["title"] = shown + ": before this goal started";
        days.push_back(std::move(day));
        continue;
      }
      const CalendarDayFill fill = calendarDayFill(measure, values);
      day["future"] = false;
      day["title"] = shown + ": " + fill.text;
      if (fill.value) day["value"] = *fill.value;
      days.push_back(std::move(day));
    }
    weeks.push_back({{"label", dates::weekOfLabel(monday)}, {"days", std::move(days)}});
  }

  const std::string weeksWord = std::to_string(kCalendarWeeks);
  const std::string checkedWords = scoring::countWords(checkedDays, "day");
  // This is the Monday of the last shown week. It is this week when the calendar begins at the
  // earliest week, and lastDate then reads Today. Otherwise it is a later week, and its Sunday is
  // shown.
  const std::string last = dates::addDays(first, 7 * (kCalendarWeeks - 1));
  const scoring::MeasureView* view = cache.measureView(measure.id);

  Json facts = Json::array();
  facts.push_back(calendar_detail::factJson("Shown", nullptr, measure.label));
  // Without a week view the words are built from an empty WeekResult.
  facts.push_back(calendar_detail::factJson(
      "This week", nullptr,
      scoring::thisWeekWords(measure, view ? view->soFarResult : scoring::WeekResult{})));
  facts.push_back(calendar_detail::factJson(nullptr, "checkin",
                                            std::string(scoring::rhythmInfo(goal.rhythm).words) +
                                                ". " + checkedWords + " with a check-in in " +
                                                weeksWord + " weeks."));
  const int streak = scoring::weekStreak(cache.index(), goal, today);
  // A streak is named only from two weeks on.
  if (streak >= 2) {
    facts.push_back(calendar_detail::factJson(
        "Streak", nullptr, "Good or better for " + std::to_string(streak) + " weeks in a row"));
  }

  // A calendar that starts after the earliest week can show grey squares before the goal began, so
  // the key's third entry names both cases.
  const bool fromEarliest = first == calendar_detail::earliestWeek(today);
  return {{"measureId", measure.id},
          {"heading", "Check-in calendar"},
          {"side", weeksWord + " weeks"},
          {"weeks", std::move(weeks)},
          {"name", "Check-ins for " + measure.label + " over the last " + weeksWord +
                       " weeks: " + checkedWords + " with a check-in."},
          {"firstDate", dates::shortDate(first)},
          {"lastDate", last == dates::weekStart(today) ? std::string("Today")
                                                       : dates::shortDate(dates::weekEnd(last))},
          {"facts", std::move(facts)},
          {"key", Json::array({"Checked in", "No check-in",
                               fromEarliest ? "Still to come" : "Not started or still to come"})}};
}

}  // namespace tovrika::views::goal
