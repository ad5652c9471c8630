/*
 * Two door methods wrap the plan checker: plan.check returns the checker's sentence, or null for
 * an accepted value. plan.upgrade runs the upgrader only on a value the checker accepts.
 */
#include "api/methods.h"
#include "plan/check.h"

namespace tovrika::api {
namespace {

Result<Json> checkValue(const Json& args) {
  auto value = args.find("value");
  if (value == args.end()) return Error{"The argument \"value\" is missing."};
  auto message = plan::checkPlan(*value);
  // A rejected value is still a successful call: the checker's sentence comes back as the value,
  // and null means the value passed.
  return message ? Json(*message) : Json(nullptr);
}

// Only an accepted plan is upgraded: the upgrade relies on the shape the checker ensures.
Result<Json> upgrade(const Json& args) {
  auto plan = args.find("plan");
  if (plan == args.end()) return Error{"The argument \"plan\" is missing."};
  if (auto message = plan::checkPlan(*plan)) return Error{*message};
  auto upgraded = plan::upgradePlanIfNeeded(*plan);
  // upgradePlanIfNeeded gives nothing when no upgrade is needed; the plan as given then comes back
  // with "changed" false.
  bool changed = upgraded.has_value();
  return Json{{"plan", changed ? std::move(*upgraded) : *plan}, {"changed", changed}};
}

}  // namespace

Status registerCheckMethods(Registry& registry) {
  if (auto status = registry.add("plan.check", checkValue); !status.ok()) return status;
  return registry.add("plan.upgrade", upgrade);
}

}  // namespace tovrika::api
