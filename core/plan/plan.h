#pragma once

#include <string>
#include <string_view>

#include "plan/records.h"

namespace tovrika::plan {

// A new, empty plan: now as its change time and its birth (its lineage).
Plan newPlan();

// Prefix, six random base-36 characters, then the last four base-36 digits of now.
Text newId(std::string_view prefix);

// Two plans with the same lineage are versions of one plan; a fresh start makes a new one.
Moment planLineage(const Plan& plan);
bool isEmptyPlan(const Plan& plan);
bool isRealPlan(const Plan& plan);
bool hasPrivateNotes(const Plan& plan);
Plan withoutPrivateNotes(Plan plan);
// Whether a plan coming in may keep the journal and private answers of the plan on screen:
// only the person's own (not the example plan's), only when there are some, and only when
// the incoming plan has none of its own to put in their place.
bool offersToKeepPrivateNotes(const Plan& onScreen, const Plan& incoming);
double pointsTotal(const Plan& plan);

}  // namespace tovrika::plan
