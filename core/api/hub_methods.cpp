/*
 * Builds the Getting Started hub from start::hubOf over the session plan. Each hub scorecard is
 * paired with the scoring view at the same position, then greeting, progress and cards are written
 * out. The pairing relies on both lists being in scorecard order.
 */
#include "api/methods.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "scoring/scoring_json.h"
#include "start/hub.h"

// The Getting Started hub, drawn whole from one answer.
namespace tovrika::api {
namespace {

// An absent line is written as null, so the page sees the key either way.
Json optionalText(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

Result<Json> hubView(const Json&) {
  const start::Hub hub = start::hubOf(plan::sessionPlan());
  // The face badge reads the same scorecard score Home shows; both lists are in scorecard order.
  const auto views = scoring::sessionScoring().scorecardViews();
  Json scorecards = Json::array();
  // Pairing is by index. Because at() checks the index, a view list shorter than the hub's throws,
  // and the door turns that into a failed answer.
  for (std::size_t s = 0; s < hub.scorecards.size(); ++s) {
    const start::HubScorecard& card = hub.scorecards[s];
    scorecards.push_back({{"id", card.id},
                          {"name", card.name},
                          {"question", card.question},
                          {"setUp", card.setUp},
                          {"active", card.active},
                          {"later", card.later},
                          {"goalsLine", optionalText(card.goalsLine)},
                          {"notSetUpLine", optionalText(card.notSetUpLine)},
                          {"mainButton", card.mainButton},
                          {"view", scoring::toJson(views.at(s))}});
  }
  // Progress is written as one nested object under "progress", beside the greeting and the
  // scorecard list.
  const start::HubProgress& progress = hub.progress;
  return Json{{"greeting", hub.greeting},
              {"progress",
               {{"setUp", progress.setUp},
                {"total", progress.total},
                {"ringLabel", progress.ringLabel},
                {"ringText", progress.ringText},
                {"line", progress.line},
                {"note", progress.note}}},
              {"scorecards", scorecards}};
}

}  // namespace

Status registerHubMethods(Registry& registry) {
  return registry.addAll({{"views.hub", hubView}});
}

}  // namespace tovrika::api
