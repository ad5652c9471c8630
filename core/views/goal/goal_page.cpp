#include "views/goal/goal_page.h"

#include "scoring/due.h"
#include "views/goal/calendar.h"
#include "views/goal/connections.h"
#include "views/goal/journal.h"
#include "views/goal/me_actions.h"
#include "views/goal/progress.h"
#include "views/goal/ways.h"

namespace tovrika::views::goal {
namespace {

using Json = nlohmann::json;

const plan::Measure* firstDoMeasure(const std::vector<plan::Measure>& measures) {
  for (const auto& measure : measures) {
    if (measure.role == "do") return &measure;
  }
  return measures.empty() ? nullptr : &measures.front();
}

Json idOf(const plan::Measure* measure) {
  return measure ? Json(measure->id) : Json(nullptr);
}

}  // namespace

Json goalPageJson(scoring::ScoringCache& cache, const plan::Plan& plan, const std::string& goalId) {
  const scoring::ScoringIndex& index = cache.index();
  const plan::Goal* goal = index.goal(goalId);
  if (!goal) return nullptr;
  const std::string& today = cache.today();
  const std::vector<plan::Measure>& measures = index.measuresOf(goal->id);

  const plan::Measure* firstDo = firstDoMeasure(measures);
  const plan::Measure* checkInMeasure = firstDo;
  for (const auto& measure : measures) {
    if (scoring::isCheckInDue(index, measure, *goal, today)) {
      checkInMeasure = &measure;
      break;
    }
  }
  const plan::Measure* lowerTarget = nullptr;
  for (const auto& measure : measures) {
    if (measure.role == "do" && measure.kind != "doneOrNot") {
      lowerTarget = &measure;
      break;
    }
  }

  return {{"id", goal->id},
          {"checkInMeasureId", idOf(checkInMeasure)},
          {"firstDoMeasureId", idOf(firstDo)},
          {"lowerTargetMeasureId", idOf(lowerTarget)},
          {"progress", progressJson(cache, plan, *goal)},
          {"calendar", firstDo ? calendarJson(cache, plan, *goal, *firstDo) : Json(nullptr)},
          {"ways", waysJson(cache, plan, *goal)},
          {"actions", meActionsJson(plan, *goal, today)},
          {"journal", journalJson(plan, *goal, today)},
          {"connections", connectionsJson(plan, *goal)}};
}

}  // namespace tovrika::views::goal
