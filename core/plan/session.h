#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "plan/actions.h"
#include "plan/records.h"
#include "support/result.h"

namespace tovrika::plan {

// The one plan the page is showing: the store's `data`. It starts as a new plan; start-up
// puts the plan to show in before the first screen.
//
// It is read-only from outside: it changes only by being put whole or through an action,
// and both move its revisions. The caches kept against it (scores, the stored text) compare
// revisions instead of re-reading the plan, so a change that slipped past them would show
// stale scores or store a stale plan; keeping the plan const is what rules that out.
const Plan& sessionPlan();

// Replaces the session plan; every field counts as changed.
void putSessionPlan(Plan plan);

// Runs one plan action on the session plan (see `dispatchAction`).
Result<Dispatched> dispatchSessionAction(std::string_view name, const Json& args);

// The session plan as compact JSON text, as local storage keeps it: the same text as
// writing `toJson(sessionPlan())` compactly, but only what changed since the last time is
// written again.
std::string sessionPlanText();

// Moves with every change to the session plan, never back.
std::uint64_t sessionRevision();

// The revision of the last change to one top-level field (by its stored name); a plan put
// whole counts as a change to every field.
std::uint64_t sessionFieldRevision(std::string_view field);

// The top-level fields changed after `revision`, or nothing when the plan was replaced
// whole since then (every field may differ, fields unknown to this version included).
std::optional<std::set<std::string>> sessionFieldsChangedSince(std::uint64_t revision);

// Called by `PlanEdit` as it hands out a field for writing and when it is done, and when it
// replaces a plan; they do nothing for any plan but the session's.
void noteFieldEdited(const Plan& plan, const char* field);
void notePlanReplaced(const Plan& plan);

}  // namespace tovrika::plan
