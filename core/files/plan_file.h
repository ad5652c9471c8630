#pragma once

#include <string>

#include "plan/records.h"

namespace tovrika::files {

// A plan as a file to keep: its JSON indented with two spaces, journal and private answers
// included, so a person can read it and any later version can take it back.
std::string planFileText(const plan::Plan& plan);

}  // namespace tovrika::files
