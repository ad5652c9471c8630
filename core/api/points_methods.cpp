/*
 * Reports the session plan's earned points as two registry methods: the total from
 * plan::pointsTotal and the latest n entries from scoring::latestPoints.
 */
#include "api/methods.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "scoring/points.h"
#include "support/args.h"

// Points the person has earned: the total and the latest entries.
namespace tovrika::api {
using namespace tovrika::args;
namespace {

Result<Json> pointsTotal(const Json&) {
  return Json(plan::pointsTotal(plan::sessionPlan()));
}

Result<Json> latestPoints(const Json& args) {
  ASSIGN_OR_RETURN(long long n, wholeNumberArg(args, "n"));
  // A negative n is refused before the cast to size_t, where it would wrap to a huge count; an n
  // of 0 is allowed.
  if (n < 0) return Error{"The argument \"n\" must not be negative."};
  Json out = Json::array();
  for (const auto& entry :
       scoring::latestPoints(plan::sessionPlan(), static_cast<std::size_t>(n))) {
    out.push_back(plan::toJson(entry));
  }
  return out;
}

}  // namespace

Status registerPointsMethods(Registry& registry) {
  return registry.addAll({
      {"scoring.pointsTotal", pointsTotal},
      {"scoring.latestPoints", latestPoints},
  });
}

}  // namespace tovrika::api
