#include "api/methods.h"
#include "plan/records.h"
#include "scoring/quick_amounts.h"

namespace tovrika::api {

// The one-tap amounts of a how-much check-in; the measure may be a draft, as in the goal
// builder's preview, so it is passed whole rather than by id.
Status registerQuickAmountMethods(Registry& registry) {
  return registry.add("scoring.quickAmounts", [](const Json& args) -> Result<Json> {
    auto found = args.find("measure");
    if (found == args.end()) return Error{"The argument \"measure\" is missing."};
    if (!found->is_object()) return Error{"The argument \"measure\" must be an object."};
    return Json(scoring::quickAmounts(plan::fromJson<plan::DraftMeasure>(*found)));
  });
}

}  // namespace tovrika::api
