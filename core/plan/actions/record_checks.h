#pragma once

// An edit must leave a record the plan checker still accepts: otherwise the plan would be
// refused the next time it is read, and set aside with everything in it.

#include <optional>
#include <string>

#include "plan/check_rules.h"
#include "plan/records.h"

namespace tovrika::plan {

inline std::optional<std::string> problemWith(const Goal& r) { return rules::checkGoal(toJson(r)); }
inline std::optional<std::string> problemWith(const Measure& r) {
  return rules::checkMeasureItem(toJson(r));
}
inline std::optional<std::string> problemWith(const MeAction& r) {
  return rules::checkAction(toJson(r));
}
inline std::optional<std::string> problemWith(const MeDo& r) { return rules::checkMeDo(toJson(r)); }
inline std::optional<std::string> problemWith(const JournalEntry& r) {
  return rules::checkJournalEntry(toJson(r));
}
inline std::optional<std::string> problemWith(const PlanList& r) {
  return rules::checkList(toJson(r));
}

}  // namespace tovrika::plan
