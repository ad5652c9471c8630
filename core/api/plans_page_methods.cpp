#include "api/methods.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "views/plans/plans_page.h"

// The plans page, drawn from one answer.
namespace tovrika::api {
namespace {

Result<Json> plansPage(const Json&) {
  return views::plans::plansPageJson(scoring::sessionScoring(), plan::sessionPlan());
}

}  // namespace

Status registerPlansPageMethods(Registry& registry) {
  return registry.addAll({{"views.plansPage", plansPage}});
}

}  // namespace tovrika::api
