#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "plan/records.h"

namespace tovrika::views::approvals {

// What to tell the person once everything approvable was approved at once: the toast counting
// the proposals of `ids` that are now approved and those that no longer fitted, and whether the
// check-in opens (a check-in nudge was among them). Read from the plan after the approval.
nlohmann::json approveAllWordsJson(const plan::Plan& plan, const std::vector<std::string>& ids);

}  // namespace tovrika::views::approvals
