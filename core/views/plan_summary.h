#pragma once

#include <string>

#include "plan/records.h"

namespace tovrika::views {

// A plan told in three lines, for choosing between two plans: whose it is, how much it
// holds and when it last changed.
struct PlanSummary {
  std::string nameLine;     // the name, else "Nothing in it yet" or "No name yet"
  std::string counts;       // "3 goals, 1,204 check-ins, 1 journal entry"
  std::string lastChanged;  // "Last changed March 4, 2025", on the local calendar
  bool nothing = false;     // no name and no goal: nothing worth saving as a file
};

PlanSummary planSummary(const plan::Plan& plan);

}  // namespace tovrika::views
