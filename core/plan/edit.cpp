#include "plan/edit.h"

#include <tuple>

#include "plan/json_fields.h"
#include "plan/record_schemas.h"
#include "plan/session.h"

namespace tovrika::plan {
namespace {

template <class X>
bool isWritten(const X&) {
  return true;
}
template <class X>
bool isWritten(const std::optional<X>& value) {
  return value.has_value();
}

// The top-level names the plan's JSON holds, read from the records without writing them:
// on a large plan writing it twice cost more than the rest of the action.
void addWrittenNames(const Plan& plan, std::set<std::string>& names) {
  std::apply(
      [&](auto... f) {
        ((isWritten(plan.*(f.member)) ? void(names.insert(f.name)) : void()), ...);
      },
      fields::Schema<Plan>::all());
  if (plan.extra.is_object()) {
    for (const auto& [key, value] : plan.extra.items()) names.insert(key);
  }
}

}  // namespace

PlanEdit::~PlanEdit() {
  for (const auto& name : touched_) noteFieldEdited(plan_, name.c_str());
}

bool PlanEdit::touch(const char* name) {
  noteFieldEdited(plan_, name);
  return touched_.insert(name).second;
}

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
  addWrittenNames(plan_, touched_);
  plan_ = std::move(plan);
  addWrittenNames(plan_, touched_);
  notePlanReplaced(plan_);
}

}  // namespace tovrika::plan
