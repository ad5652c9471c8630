#pragma once

// Small pieces the plan actions share: reading their arguments, finding records by id,
// and recording or taking back points.

#include <algorithm>
#include <string>
#include <string_view>

#include "plan/actions.h"
#include "plan/dates.h"
#include "plan/actions/record_checks.h"
#include "plan/merge.h"
#include "support/args.h"
#include "support/clock.h"

namespace tovrika::plan::actions {

using args::flagArg;
using args::numberArg;
using args::optionalTextArg;
using args::textArg;

// A record argument; `fields` of an update or an add.
Result<Json> recordArg(const Json& args, std::string_view name);
// A record argument that may be left out (then an empty record).
Result<Json> optionalRecordArg(const Json& args, std::string_view name);
// A day, YYYY-MM-DD; today when left out.
Result<Text> dayArg(const Json& args, std::string_view name);
Result<Text> scorecardArg(const Json& args, std::string_view name);

template <class T>
T* findById(List<T>& list, std::string_view id) {
  auto found = std::find_if(list.begin(), list.end(), [&](const T& r) { return r.id == id; });
  return found == list.end() ? nullptr : &*found;
}

template <class T>
const T* findById(const List<T>& list, std::string_view id) {
  auto found = std::find_if(list.begin(), list.end(), [&](const T& r) { return r.id == id; });
  return found == list.end() ? nullptr : &*found;
}

template <class T>
std::ptrdiff_t indexOf(const List<T>& list, std::string_view id) {
  auto found = std::find_if(list.begin(), list.end(), [&](const T& r) { return r.id == id; });
  return found == list.end() ? -1 : found - list.begin();
}

// Removes the record with that id, touching the list only when it holds one.
template <class T>
void removeById(PlanEdit& edit, List<T>& (PlanEdit::*field)(), const List<T>& current,
                std::string_view id) {
  if (indexOf(current, id) < 0) return;
  auto& list = (edit.*field)();
  list.erase(list.begin() + indexOf(list, id));
}

// Merges `fields` into the record with that id; an id that matches nothing changes nothing.
template <class T>
Result<ActionOutcome> updateById(PlanEdit& edit, List<T>& (PlanEdit::*field)(),
                                 const List<T>& current, const Json& args, const char* what) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  auto given = recordArg(args, "fields");
  if (!given.ok()) return Error{given.error()};
  auto index = indexOf(current, id.value());
  if (index < 0) return ActionOutcome{};
  T updated = current[static_cast<std::size_t>(index)];
  if (auto status = mergeFields(updated, given.value(), what); !status.ok()) {
    return Error{status.error()};
  }
  if (auto problem = problemWith(updated)) return Error{"This " + std::string(what) + " " + *problem + "."};
  // A form saved without an edit leaves the list untouched.
  if (updated == current[static_cast<std::size_t>(index)]) return ActionOutcome{};
  (edit.*field)()[static_cast<std::size_t>(index)] = std::move(updated);
  return ActionOutcome{};
}

// Refuses a record for a goal the plan does not hold: it would belong nowhere.
Status requireGoal(const Plan& plan, std::string_view goalId);

// Points are appended in the order earned.
void recordPoints(PlanEdit& edit, const Text& reason, double amount);
// Removes the last entry with that reason, if there is one.
void takeBackPoints(PlanEdit& edit, const Text& reason);
// "Plan started" is earned once per plan, and never by the example plan.
void recordPlanStarted(PlanEdit& edit);

inline Result<ActionOutcome> done(Json value = nullptr) {
  ActionOutcome out;
  out.value = std::move(value);
  return out;
}

}  // namespace tovrika::plan::actions
