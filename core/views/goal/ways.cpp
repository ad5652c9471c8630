#include "views/goal/ways.h"

#include "plan/dates.h"
#include "scoring/words.h"
#include "views/goal/measure_list.h"

namespace tovrika::views::goal {
namespace ways_detail {

using Json = nlohmann::json;

Json optionalText(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

// The trend arrow beside last week's value: it points the way the number went, and is
// coloured by the way the score went (a weight going down is good when the target is lower).
Json trendJson(const scoring::MeasureView& view) {
  Json good = nullptr;
  if (view.trend == "up") good = true;
  if (view.trend == "down") good = false;
  return {{"direction", optionalText(view.numberTrend)}, {"good", good}};
}

Json measureJson(const plan::Goal& goal, const plan::Measure& m, const scoring::MeasureView& view) {
  const bool once = m.kind == "doneOrNot";
  // The chip beside the label: a week still under way has no face yet, and a one-time thing
  // with no score is simply not done.
  Json chip = nullptr;
  if (view.provisional) {
    chip = "This week so far";
  } else if (once && !view.score) {
    chip = "Not done yet";
  }
  Json facts = Json::array();
  facts.push_back({{"label", nullptr},
                   {"term", "target"},
                   {"text", scoring::targetWords(m, goal.endDate)},
                   {"trend", nullptr}});
  facts.push_back({{"label", once ? "Where it stands" : "Last week"},
                   {"term", nullptr},
                   {"text", scoring::valueWords(m, view.lastActual)},
                   {"trend", once ? Json(nullptr) : trendJson(view)}});
  if (!once) {
    facts.push_back({{"label", "This week"},
                     {"term", nullptr},
                     {"text", scoring::thisWeekWords(m, view.soFarResult)},
                     {"trend", nullptr}});
  }
  return {{"id", m.id},
          {"kind", m.kind},
          {"role", m.role},
          {"label", m.label},
          {"chip", chip},
          {"score", view.score ? Json(*view.score) : Json(nullptr)},
          {"checkInName", "Check in: " + m.label},
          {"editName", "Edit " + m.label},
          {"facts", std::move(facts)}};
}

}  // namespace ways_detail

nlohmann::json waysJson(scoring::ScoringCache& cache, const plan::Plan& /*plan*/,
                        const plan::Goal& goal) {
  using ways_detail::Json;
  const std::string lastMonday = dates::addDays(dates::weekStart(cache.today()), -7);
  Json measures = Json::array();
  for (const plan::Measure* m : doThenGet(cache.index().measuresOf(goal.id))) {
    if (const scoring::MeasureView* view = cache.measureView(m->id)) {
      measures.push_back(ways_detail::measureJson(goal, *m, *view));
    }
  }
  return {{"side", "Last week: " + dates::shortDate(lastMonday) + " to " +
                       dates::shortDate(dates::weekEnd(lastMonday))},
          {"measures", std::move(measures)}};
}

}  // namespace tovrika::views::goal
