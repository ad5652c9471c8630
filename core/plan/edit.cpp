#include "plan/edit.h"

namespace tovrika::plan {

std::optional<Json> PlanEdit::listSplice(const std::string& name) const {
  auto found = splices_.find(name);
  if (found == splices_.end()) return std::nullopt;
  return found->second();
}

void PlanEdit::replace(Plan plan) {
  // A whole new plan is sent whole.
  replaced_ = true;
  splices_.clear();
  // Fields of the old plan that the new one lacks must be cleared in the mirror too.
  const Json before = toJson(plan_);
  for (const auto& [key, value] : before.items()) touched_.insert(key);
  plan_ = std::move(plan);
  const Json after = toJson(plan_);
  for (const auto& [key, value] : after.items()) touched_.insert(key);
}

}  // namespace tovrika::plan
