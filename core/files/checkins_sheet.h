#pragma once

#include <string>

#include "plan/records.h"

namespace tovrika::files {

// The check-ins spreadsheet: the header, then one row per check-in by day and, within a day,
// in the order they were recorded. A check-in whose way to know or goal was removed keeps
// its row, with the cells that named them left empty.
std::string checkInsSheet(const plan::Plan& plan);

}  // namespace tovrika::files
