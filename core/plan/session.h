#pragma once

#include "plan/records.h"

namespace tovrika::plan {

// The one plan the page is showing: the store's `data`. It starts as a new plan; start-up
// puts the plan to show in before the first screen.
Plan& sessionPlan();

}  // namespace tovrika::plan
