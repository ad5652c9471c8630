/*
 * Answers whole screens and dialogs in a single call. planSummary builds its answer from a plan
 * passed in the arguments, not from the session plan. checkIn collects its choices into a
 * views::CheckInChoice and draws from the session's scoring cache and plan. The first argument
 * that fails to read ends the call with that argument's error.
 */
#include "api/methods.h"
#include "api/plan_args.h"
#include "api/scoring_args.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "support/args.h"
#include "views/checkin_view.h"
#include "views/plan_summary.h"

// Answers drawn whole by one screen or dialog, each in one crossing.
namespace tovrika::api {
namespace {

// A missing "plan" gets its own message. A present value goes to acceptedPlan, whose Result is
// returned unchanged.
Result<plan::Plan> planArg(const Json& args) {
  auto found = args.find("plan");
  if (found == args.end()) return Error{"The argument \"plan\" is missing."};
  return acceptedPlan(*found);
}

Result<Json> planSummary(const Json& args) {
  ASSIGN_OR_RETURN(plan::Plan given, planArg(args));
  const views::PlanSummary summary = views::planSummary(given);
  return Json{{"nameLine", summary.nameLine},
              {"counts", summary.counts},
              {"lastChanged", summary.lastChanged},
              {"nothing", summary.nothing}};
}

// The fields are filled in argument order, so an error in "measureId" is reported before one in
// "due" or either date.
Result<Json> checkIn(const Json& args) {
  views::CheckInChoice choice;
  ASSIGN_OR_RETURN(choice.measureId, args::optionalTextArg(args, "measureId"));
  ASSIGN_OR_RETURN(choice.due, scoring_args::idListArg(args, "due"));
  // "anyway" is read only when present. Otherwise choice.anyway keeps whatever CheckInChoice
  // starts with.
  if (args.contains("anyway")) {
    ASSIGN_OR_RETURN(choice.anyway, args::flagArg(args, "anyway"));
  }
  ASSIGN_OR_RETURN(choice.today, args::dateArg(args, "today"));
  ASSIGN_OR_RETURN(choice.date, args::dateArg(args, "date"));
  return views::checkInView(scoring::sessionScoring(), plan::sessionPlan(), choice);
}

}  // namespace

Status registerViewMethods(Registry& registry) {
  return registry.addAll({
      {"views.planSummary", planSummary},
      {"views.checkIn", checkIn},
  });
}

}  // namespace tovrika::api
