#pragma once

#include "api/registry.h"
#include "plan/actions.h"
#include "plan/records.h"

namespace tovrika::api {

// A plan handed in from outside (the saved plan, another window's, a file): checked, then
// brought to the current shape. Refused with the checker's sentence.
Result<plan::Plan> acceptedPlan(const Json& value);

// What plan.dispatch answers for an action it ran on the session plan: the action's result,
// the changed fields' names, and their new values (lists as the stretch that changed).
Json dispatchedJson(const plan::Dispatched& dispatched);

}  // namespace tovrika::api
