/*
 * Builds the goal page's progress section as JSON, taking the goal's measures in the order
 * doThenGet gives. A one-time measure gets a done box. Any other measure with a scoring view gets
 * a chart over the last kProgressWeeks week starts, counted back from the cache's today. chartJson
 * chooses the series, axis and height from the measure's kind. textsJson then formats every number
 * the chart will print, so the page only looks the text up. paceLine gives the straight line a
 * moving number should follow from its start to its target.
 */
#include "views/goal/progress.h"

#include <algorithm>
#include <cmath>

#include "goals/reader/letters.h"
#include "plan/dates.h"
#include "scoring/levels.h"
#include "scoring/words.h"
#include "support/text.h"
#include "views/goal/axes.h"
#include "views/goal/measure_list.h"

namespace tovrika::views::goal {
namespace progress_detail {

using Json = nlohmann::json;
using Values = std::vector<std::optional<double>>;

// Tied to scoring::kHistoryWeeks, so the chart window, the "side" heading and the weekly values
// all change together.
constexpr int kProgressWeeks = scoring::kHistoryWeeks;
// Sent as "empty" only when no week in the window has an actual value.
constexpr const char* kEmptyLine =
    "No check-in yet in these weeks. The line starts with your first full week.";

// How the chart writes one value: a feeling as its word, money with its sign, else the number.
std::string valueText(const plan::Measure& m, double value) {
  // Order matters: a feeling is worded even if its unit looks like money, and money is checked
  // before the plain number.
  if (m.kind == "howItFeels") return scoring::feelingWord(value);
  if (scoring::isDollarUnit(m.unit)) return scoring::formatAmount(value, m.unit);
  return scoring::formatNumber(value);
}

// What follows every value the chart prints: " bpm", " steps a day"; money and feelings
// carry their own words.
std::string unitSuffix(const plan::Measure& m) {
  // Empty for feelings and money, because valueText already words those values.
  if (m.kind == "howItFeels" || scoring::isDollarUnit(m.unit)) return "";
  const std::string unit = text::trim(m.unit);
  std::string suffix = unit.empty() ? "" : " " + unit;
  // Example: unit "steps", period "day", kind "howOften" gives " steps a day". A moveNumber with
  // unit "bpm" gives " bpm" even when its period is daily.
  if (m.kind != "moveNumber" && m.period == "day") suffix += " a day";
  return suffix;
}

// A week with no value becomes JSON null rather than being dropped, so each array keeps one slot
// per week.
Json valuesJson(const Values& values) {
  Json out = Json::array();
  for (const auto& v : values) out.push_back(v ? Json(*v) : Json(nullptr));
  return out;
}

Json seriesJson(const std::string& id, const std::string& name, const Values& values,
                const char* tone, bool dashed, bool filled) {
  return {{"id", id},     {"name", name},     {"values", valuesJson(values)},
          {"tone", tone}, {"dashed", dashed}, {"filled", filled}};
}

// Every number the chart will print (its five grid lines and each series' values) with its
// words, so the page looks them up instead of formatting anything itself. The grid values
// are computed exactly as the chart computes them, so the lookup meets the same numbers.
Json textsJson(const plan::Measure& m, const Axis& axis, const std::vector<Values>& series) {
  std::vector<double> printed;
  // The five grid values sit at quarter steps, so an axis from 0 to 100 gives 0, 25, 50, 75 and
  // 100.
  for (int k = 0; k <= 4; ++k) printed.push_back(axis.min + (k * (axis.max - axis.min)) / 4);
  for (const auto& values : series) {
    for (const auto& v : values) {
      if (v) printed.push_back(*v);
    }
  }
  Json out = Json::array();
  std::vector<double> seen;
  for (double v : printed) {
    // Equality is exact on doubles. The first occurrence wins, so grid values come first, then the
    // series in the order given.
    if (std::find(seen.begin(), seen.end(), v) != seen.end()) continue;
    seen.push_back(v);
    out.push_back({{"value", v}, {"text", valueText(m, v)}});
  }
  return out;
}

Json chartJson(const plan::Goal& goal, const plan::Measure& m, const scoring::MeasureView& view,
               const std::vector<std::string>& weeks) {
  Json labels = Json::array();
  // One short-date label per week start.
  for (const auto& week : weeks) labels.push_back(dates::shortDate(week));

  Values actuals;
  bool anyActual = false;
  // anyActual decides whether the "empty" line is sent.
  for (const auto& result : view.results) {
    actuals.push_back(result.actual);
    anyActual = anyActual || result.actual.has_value();
  }
  const std::string targetWords = scoring::targetWords(m, goal.endDate);
  const std::string weeksWord = std::to_string(kProgressWeeks);

  std::vector<Values> shown;
  Json series = Json::array();
  Axis axis;
  int height = 190;
  std::string name;
  // A moving number is drawn as a muted dashed pace line under the actual values. The axis spans
  // the start, the target and every actual. Pace values stay between start and target, so they
  // always fit.
  if (m.kind == "moveNumber") {
    const Values pace = paceLine(goal, m, weeks);
    shown = {pace, actuals};
    series.push_back(seriesJson("pace", "Pace to my target", pace, "muted", true, false));
    series.push_back(seriesJson(m.id, m.label, actuals, "ink", false, false));
    std::vector<double> over;
    if (m.start) over.push_back(*m.start);
    over.push_back(m.target);
    for (const auto& v : actuals) {
      if (v) over.push_back(*v);
    }
    axis = movingAxis(over);
    name = m.label + " over the last " + weeksWord + " weeks, with my target and the pace line. " +
           targetWords + ".";
  } else {
    shown = {actuals};
    // Only howOften and howMuch measures are drawn filled.
    const bool filled = m.kind == "howOften" || m.kind == "howMuch";
    series.push_back(
        seriesJson(m.id, m.label, actuals, m.role == "do" ? "brand" : "ink", false, filled));
    if (m.kind == "howItFeels") {
      // Feelings get a fixed 20 to 100 axis and a chart 170 high instead of the default 190.
      axis = {20, 100};
      height = 170;
    } else {
      std::vector<double> over{m.target};
      for (const auto& v : actuals) {
        if (v) over.push_back(*v);
      }
      // whole holds for a weekly target that is an integer no more than 20, such as 3 a week. A
      // target of 2.5, 30, or one with a daily period does not qualify.
      const bool whole = std::floor(m.target) == m.target && m.target <= 20 && m.period == "week";
      axis = countsAxis(over, whole);
    }
    name = m.label + " for each of the last " + weeksWord + " weeks, with my target. " +
           targetWords + ".";
  }
  // A non-finite target goes out as null, since JSON has no way to write NaN or infinity.
  return {{"labels", labels},
          {"series", series},
          {"min", axis.min},
          {"max", axis.max},
          {"target", std::isfinite(m.target) ? Json(m.target) : Json(nullptr)},
          {"targetLabel", "My target"},
          {"height", height},
          {"texts", textsJson(m, axis, shown)},
          {"unit", unitSuffix(m)},
          {"name", name},
          {"empty", anyActual ? Json(nullptr) : Json(kEmptyLine)}};
}

// A one-time thing: done on the first day it was marked done, else how long is left.
Json doneJson(scoring::ScoringCache& cache, const plan::Goal& goal, const plan::Measure& m) {
  // The check-ins record may be null; in that case the measure counts as not done.
  const scoring::MeasureCheckIns* checkIns = cache.index().checkInsOf(m.id);
  if (checkIns && checkIns->hasDone) {
    return {{"done", true},
            {"text", "Done on " + dates::shortDate(scoring::dateOfDay(checkIns->firstDone))}};
  }
  // With no pace record, zero days left is passed on.
  const scoring::Pace* pace = cache.pace(goal.id);
  const bool ended = cache.today() > goal.endDate;
  const std::string left = scoring::daysLeftWords(pace ? pace->daysLeft : 0, ended);
  // The text reads as the no-value words, a comma, then the days-left words with their first
  // letter lowered.
  return {{"done", false},
          {"text", scoring::valueWords(m, std::nullopt) + ", " +
                       goals::reader::letters::firstLowered(left)}};
}

}  // namespace progress_detail

std::vector<std::optional<double>> paceLine(const plan::Goal& goal, const plan::Measure& measure,
                                            const std::vector<std::string>& weeks) {
  // Without a start, from equals the target, so the line is flat at the target.
  const double from = measure.start.value_or(measure.target);
  // Total days are at least 1, so a goal that starts and ends on the same day does not divide by
  // zero.
  const double total =
      static_cast<double>(std::max<long long>(1, dates::daysBetween(goal.startDate, goal.endDate)));
  const std::string firstWeek = dates::weekStart(goal.startDate);
  std::vector<std::optional<double>> out;
  for (const auto& week : weeks) {
    // Weeks that begin before the goal's first week get an empty slot, which keeps the output the
    // same length as weeks.
    if (week < firstWeek) {
      out.emplace_back();
      continue;
    }
    // f is the share of the goal's days gone by the week's end, clamped to 0 to 1. Example: start
    // 10, target 20, a 100-day goal, and a week ending 25 days in give f = 0.25 and a value of
    // 12.5. Weeks after the end stay at 20.
    const double f = std::clamp(
        static_cast<double>(dates::daysBetween(goal.startDate, dates::weekEnd(week))) / total, 0.0,
        1.0);
    out.emplace_back(from + (measure.target - from) * f);
  }
  return out;
}

nlohmann::json progressJson(scoring::ScoringCache& cache, const plan::Plan& /*plan*/,
                            const plan::Goal& goal) {
  using progress_detail::Json;
  const std::vector<std::string> weeks =
      dates::pastWeekStarts(progress_detail::kProgressWeeks, cache.today());
  Json measures = Json::array();
  for (const plan::Measure* m : doThenGet(cache.index().measuresOf(goal.id))) {
    Json block = {{"id", m->id},
                  {"kind", m->kind},
                  {"role", m->role},
                  {"label", m->label},
                  {"targetWords", scoring::targetWords(*m, goal.endDate)},
                  {"done", nullptr},
                  {"chart", nullptr}};
    // A one-time measure only ever gets a done box. Other measures get a chart only when the cache
    // has a view; otherwise both fields stay null.
    if (m->kind == "doneOrNot") {
      block["done"] = progress_detail::doneJson(cache, goal, *m);
    } else if (const scoring::MeasureView* view = cache.measureView(m->id)) {
      block["chart"] = progress_detail::chartJson(goal, *m, *view, weeks);
    }
    measures.push_back(std::move(block));
  }
  return {{"heading", "Progress"},
          {"side", "The last " + std::to_string(progress_detail::kProgressWeeks) +
                       " weeks, by the day each week starts"},
          {"measures", measures}};
}

}  // namespace tovrika::views::goal
