#include "plan/session.h"

#include <algorithm>
#include <map>

#include "plan/plan.h"

namespace tovrika::plan {
namespace {

struct Session {
  Plan plan = newPlan();
  std::uint64_t revision = 1;
  std::uint64_t replaced = 1;
  std::map<std::string, std::uint64_t, std::less<>> fields;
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
  auto dispatched = dispatchAction(s.plan, name, args);
  // The edit has noted every field it reached for, refused or not; one more step marks the
  // end of the call for anything that compares the bare revision.
  ++s.revision;
  return dispatched;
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
