#include "plan/session.h"

#include "plan/plan.h"

namespace tovrika::plan {

Plan& sessionPlan() {
  static Plan plan = newPlan();
  return plan;
}

}  // namespace tovrika::plan
