#pragma once

#include <optional>
#include <string>

#include "plan/edit.h"

namespace tovrika::plan {

// Carries out one change on the plan as it is at that moment; false when it no longer fits
// (the goal is not active, the date is not later, the Me Do is already there ...).
bool applyChange(PlanEdit& edit, const Change& change);

struct Decision {
  std::string outcome;  // "none", "stale", "dismissed" or "approved"
  std::optional<std::string> openRoute;
};

Decision decideProposal(PlanEdit& edit, const std::string& id,
                        const std::optional<std::string>& optionId);

}  // namespace tovrika::plan
