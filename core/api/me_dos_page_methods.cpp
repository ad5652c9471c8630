#include "api/methods.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "support/args.h"
#include "views/medos/me_dos_page.h"

// The Me Dos page: its lists, chips and week board in one answer.
namespace tovrika::api {
namespace {

Result<Json> meDosPage(const Json& args) {
  views::medos::MeDosPageArgs page;
  ASSIGN_OR_RETURN(page.filter, args::optionalTextArg(args, "filter"));
  // TODO(medos): read show and lingering, refusing what the page cannot send.
  return views::medos::meDosPageJson(scoring::sessionScoring(), plan::sessionPlan(), page);
}

}  // namespace

Status registerMeDosPageMethods(Registry& registry) {
  return registry.addAll({{"views.meDosPage", meDosPage}});
}

}  // namespace tovrika::api
