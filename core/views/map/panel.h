#pragma once

#include <nlohmann/json.hpp>

#include "plan/records.h"

namespace tovrika::views::map {

// The side panel of a goal picked on the map: where it lives, the goals it may help (each chip
// with the list pressing it would store), those that help it, and its group-plan link.
nlohmann::json mapPanelJson(const plan::Plan& plan, const plan::Goal& goal);

}  // namespace tovrika::views::map
