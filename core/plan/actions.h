#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "plan/edit.h"
#include "support/name_table.h"
#include "support/result.h"

namespace tovrika::plan {

// What an action hands back: its value (the new record, a decision, or null), whether the
// plan is stamped afterwards, and the page to open when a decision asks for one.
struct ActionOutcome {
  Json value = nullptr;
  bool stamp = true;
  std::optional<std::string> openRoute;
};

using Action = std::function<Result<ActionOutcome>(PlanEdit& edit, const Json& args)>;

// Every plan-changing action, by name.
class ActionRegistry : public NameTable<Action> {
 public:
  ActionRegistry() : NameTable("action") {}
};

// One registration function per group of actions.
Status registerProfileActions(ActionRegistry& registry);
Status registerGoalActions(ActionRegistry& registry);
Status registerMeasureActions(ActionRegistry& registry);
Status registerDailyActions(ActionRegistry& registry);
Status registerProposalActions(ActionRegistry& registry);
Status registerWholePlanActions(ActionRegistry& registry);

// The whole table, built once.
const ActionRegistry& planActions();
// Set when building the table failed (a name registered twice).
const Status& planActionsStatus();

// Runs one action by name on the plan and stamps it unless the action says not to.
struct Dispatched {
  Json value;
  std::set<std::string> changed;
  // For changed lists of records: the one stretch that differs, {from, to, items}.
  std::map<std::string, Json> splices;
  std::optional<std::string> openRoute;
};
Result<Dispatched> dispatchAction(Plan& plan, std::string_view name, const Json& args);

// The stamp every changing action ends with: `updatedAt` becomes now, and proposals
// decided (or, while waiting, raised) more than 56 days ago are dropped.
void stamp(PlanEdit& edit);

inline constexpr double kProposalKeepMillis = 56.0 * 86400000.0;

}  // namespace tovrika::plan
