#include "plan/session.h"

#include <algorithm>
#include <map>

#include "plan/plan.h"
#include "plan/plan_text.h"

namespace tovrika::plan {
namespace {

struct Session {
  Plan plan = newPlan();
  std::uint64_t revision = 1;
  std::uint64_t replaced = 1;
  std::map<std::string, std::uint64_t, std::less<>> fields;
  // The stored text, as of `textRevision`.
  PlanText text;
  std::uint64_t textRevision = 0;
};

Session& session() {
  static Session instance;
  return instance;
}

}  // namespace

const Plan& sessionPlan() {
  return session().plan;
}

void putSessionPlan(Plan plan) {
  Session& s = session();
  s.plan = std::move(plan);
  s.replaced = ++s.revision;
  s.fields.clear();
}

Result<Dispatched> dispatchSessionAction(std::string_view name, const Json& args) {
  Session& s = session();
  const std::uint64_t before = s.revision;
  auto dispatched = dispatchAction(s.plan, name, args);
  // The edit has noted every field it reached for, refused or not; one more step marks the
  // end of the call for anything that compares the bare revision.
  ++s.revision;
  // While the text is up to date with the plan as the action found it, the action's own
  // account of what changed brings it up to date again: a list's changed stretch is all of
  // the list that needs writing. Otherwise the fields' revisions tell it at the next write.
  if (dispatched.ok() && s.textRevision == before && s.replaced <= before) {
    for (const auto& field : dispatched.value().changed) {
      auto splice = dispatched.value().splices.find(field);
      if (splice != dispatched.value().splices.end()) {
        s.text.spliceList(field, splice->second);
      } else {
        s.text.markChanged(field);
      }
    }
    s.textRevision = s.revision;
  }
  return dispatched;
}

std::string sessionPlanText() {
  Session& s = session();
  if (auto changed = sessionFieldsChangedSince(s.textRevision)) {
    for (const auto& field : *changed) s.text.markChanged(field);
  } else {
    s.text.reset();
  }
  s.textRevision = s.revision;
  return s.text.write(s.plan);
}

std::uint64_t sessionRevision() {
  return session().revision;
}

std::uint64_t sessionFieldRevision(std::string_view field) {
  const Session& s = session();
  auto found = s.fields.find(field);
  return found == s.fields.end() ? s.replaced : std::max(found->second, s.replaced);
}

std::optional<std::set<std::string>> sessionFieldsChangedSince(std::uint64_t revision) {
  const Session& s = session();
  if (s.replaced > revision) return std::nullopt;
  std::set<std::string> changed;
  for (const auto& [name, at] : s.fields) {
    if (at > revision) changed.insert(name);
  }
  return changed;
}

void noteFieldEdited(const Plan& plan, const char* field) {
  Session& s = session();
  if (&plan != &s.plan) return;
  auto found = s.fields.find(std::string_view(field));
  if (found == s.fields.end()) found = s.fields.emplace(field, 0).first;
  found->second = ++s.revision;
}

void notePlanReplaced(const Plan& plan) {
  Session& s = session();
  if (&plan != &s.plan) return;
  s.replaced = ++s.revision;
  s.fields.clear();
}

}  // namespace tovrika::plan
