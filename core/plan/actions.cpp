#include "plan/actions.h"

#include <algorithm>

#include "support/clock.h"

namespace tovrika::plan {

namespace {

struct Table {
  ActionRegistry registry;
  Status status;
  Table() {
    for (auto add : {registerProfileActions, registerGoalActions, registerMeasureActions,
                     registerDailyActions, registerProposalActions, registerWholePlanActions}) {
      status = add(registry);
      if (!status.ok()) return;
    }
  }
};

const Table& table() {
  static const Table instance;
  return instance;
}

}  // namespace

const ActionRegistry& planActions() {
  return table().registry;
}
const Status& planActionsStatus() {
  return table().status;
}

void stamp(PlanEdit& edit) {
  double now = clock::nowMillis();
  edit.updatedAt() = now;
  const auto& proposals = edit.plan().proposals;
  double oldest = now - kProposalKeepMillis;
  auto tooOld = [&](const Proposal& p) { return p.decidedAt.value_or(p.createdAt) < oldest; };
  // Only reach for the list when something goes, so an untouched list stays untouched.
  if (std::any_of(proposals.begin(), proposals.end(), tooOld)) {
    auto& list = edit.proposals();
    list.erase(std::remove_if(list.begin(), list.end(), tooOld), list.end());
  }
}

Result<Dispatched> dispatchAction(Plan& plan, std::string_view name, const Json& args) {
  if (!planActionsStatus().ok()) return Error{planActionsStatus().error()};
  const Action* action = planActions().find(name);
  if (action == nullptr) return Error{"There is no plan action called " + std::string(name) + "."};
  if (!args.is_object()) return Error{"The arguments of a plan action must be a record."};
  // Actions read and check all their arguments before they change anything, so a refused
  // call leaves the plan as it was without the price of copying it first.
  PlanEdit edit(plan);
  auto outcome = (*action)(edit, args);
  if (!outcome.ok()) return Error{outcome.error()};
  if (outcome.value().stamp) stamp(edit);
  Dispatched dispatched{outcome.value().value, edit.touched(), {}, outcome.value().openRoute};
  for (const auto& name : edit.touched()) {
    if (auto splice = edit.listSplice(name)) dispatched.splices[name] = std::move(*splice);
  }
  return dispatched;
}

}  // namespace tovrika::plan
