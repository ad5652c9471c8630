#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "plan/records.h"
#include "views/medos/me_dos_model.h"

// This week's board, Monday to Sunday: Me Dos carried over from before, each day's Me Dos,
// tasks and daily habits, and a tile of what has no set day (Me Dos without a due date and
// the habits done once a week).
namespace tovrika::views::medos {

// The board, or null when it has nothing to show: no Me Do in the plan, no filter, and no
// habit or task of this week among the active goals.
nlohmann::json weekBoardJson(const MeDosModel& model, const plan::Plan& plan,
                             const MeDoNames& names, const std::optional<std::string>& filter,
                             const std::string& today);

}  // namespace tovrika::views::medos
