#include "plan/actions/common.h"
#include "plan/check.h"
#include "plan/plan.h"

namespace tovrika::plan {
namespace {

using namespace actions;

Result<ActionOutcome> replaceAll(PlanEdit& edit, const Json& args) {
  auto given = args.find("plan");
  if (given == args.end()) return Error{"The argument \"plan\" is missing."};
  if (auto problem = checkPlan(*given)) return Error{*problem};
  Plan plan = planFromJson(upgradePlan(*given));
  // A file saved without the journal and private answers need not wipe the ones here: asked
  // to, they stay, but only where keeping them was offered.
  auto keep = args.find("keepPrivateNotes");
  if (keep != args.end() && !keep->is_boolean()) {
    return Error{"The argument \"keepPrivateNotes\" must be true or false."};
  }
  if (keep != args.end() && keep->get<bool>() && offersToKeepPrivateNotes(edit.plan(), plan)) {
    plan.journal = edit.plan().journal;
    plan.reflection = edit.plan().reflection;
  }
  ActionOutcome outcome;
  // The example plan keeps its change time of 0; any other plan is stamped.
  outcome.stamp = !plan.isSample;
  edit.replace(std::move(plan));
  return outcome;
}

Result<ActionOutcome> startFresh(PlanEdit& edit, const Json&) {
  edit.replace(newPlan());
  return done();
}

}  // namespace

Status registerWholePlanActions(ActionRegistry& registry) {
  return registry.addAll({{"replaceAll", replaceAll}, {"startFresh", startFresh}});
}

}  // namespace tovrika::plan
