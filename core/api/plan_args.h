#pragma once

#include "api/registry.h"
#include "plan/records.h"

namespace tovrika::api {

// A plan handed in from outside (the saved plan, another window's, a file): checked, then
// brought to the current shape. Refused with the checker's sentence.
Result<plan::Plan> acceptedPlan(const Json& value);

}  // namespace tovrika::api
