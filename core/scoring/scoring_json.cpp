/*
 * Turns scoring results into nlohmann JSON for the pages and reads a week result and a pace back.
 * Every optional goes through optionalJson, so an empty one becomes null. Reading goes through
 * numberAt, which treats a missing or non-numeric field as absent.
 */
#include "scoring/scoring_json.h"

namespace tovrika::scoring {
namespace {

template <class T>
Json optionalJson(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

std::optional<double> numberAt(const Json& value, const char* name) {
  auto found = value.find(name);
  if (found == value.end() || !found->is_number()) return std::nullopt;
  // get<double> also accepts JSON integers.
  return found->get<double>();
}

}  // namespace

Json toJson(const Score& score) {
  return optionalJson(score);
}

Json toJson(const WeekResult& result) {
  return {{"actual", optionalJson(result.actual)}, {"score", optionalJson(result.score)}};
}

Json toJson(const ScoreView& view) {
  Json series = Json::array();
  for (const auto& score : view.series) series.push_back(optionalJson(score));
  return {{"score", optionalJson(view.score)},       {"provisional", view.provisional},
          {"previous", optionalJson(view.previous)}, {"delta", optionalJson(view.delta)},
          {"trend", optionalJson(view.trend)},       {"series", std::move(series)},
          {"soFar", optionalJson(view.soFar)}};
}

Json toJson(const MeasureView& view) {
  // The measure view starts from the ScoreView keys, so both shapes share them; the measure-only
  // keys are added after.
  Json out = toJson(static_cast<const ScoreView&>(view));
  Json results = Json::array();
  for (const auto& result : view.results) results.push_back(toJson(result));
  out["results"] = std::move(results);
  out["soFarResult"] = toJson(view.soFarResult);
  out["lastActual"] = optionalJson(view.lastActual);
  out["prevActual"] = optionalJson(view.prevActual);
  out["numberTrend"] = optionalJson(view.numberTrend);
  return out;
}

Json toJson(const Pace& pace) {
  Json out = {{"status", pace.status},
              {"days", optionalJson(pace.days)},
              {"progress", optionalJson(pace.progress)},
              {"daysLeft", pace.daysLeft},
              {"totalDays", pace.totalDays},
              {"elapsed", pace.elapsed}};
  // firstWeek is left out entirely when absent, while the other optional keys appear as null.
  if (pace.firstWeek) out["firstWeek"] = *pace.firstWeek;
  return out;
}

Json toJson(const MeDoUrgency& entry) {
  return {
      {"id", entry.meDo.id}, {"urgency", entry.urgency}, {"reason", optionalJson(entry.reason)}};
}

WeekResult weekResultFromJson(const Json& value) {
  if (!value.is_object()) return {};
  // A non-object, or non-numeric fields, give the empty result.
  return {numberAt(value, "actual"), numberAt(value, "score")};
}

Pace paceFromJson(const Json& value) {
  Pace pace;
  if (!value.is_object()) return pace;
  // Only status, days, progress and firstWeek are read back; daysLeft, totalDays and elapsed keep
  // Pace's defaults.
  if (auto status = value.find("status"); status != value.end() && status->is_string()) {
    pace.status = status->get<std::string>();
  }
  // The cast truncates toward zero, so 3.7 becomes 3.
  if (auto days = numberAt(value, "days")) pace.days = static_cast<int>(*days);
  pace.progress = numberAt(value, "progress");
  if (auto first = value.find("firstWeek"); first != value.end() && first->is_boolean()) {
    pace.firstWeek = first->get<bool>();
  }
  return pace;
}

}  // namespace tovrika::scoring
