#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "views/medos/me_dos_model.h"

// The list view of the Me Dos page: the to-do and done panels, the scorecard chips that
// narrow them, and the empty state of a plan without a Me Do.
namespace tovrika::views::medos {

// The to-do panel: the rows with their reasons, or what to say when the filter leaves none.
nlohmann::json toDoListJson(const MeDosModel& model, const std::vector<ToDoRow>& rows,
                            const MeDoNames& names, const std::optional<std::string>& filter,
                            const std::string& today);

// The done panel, most recent first.
nlohmann::json doneListJson(const MeDosModel& model, const MeDoNames& names,
                            const std::optional<std::string>& filter, const std::string& today);

// "All", then the four scorecards in their order, each counting the Me Dos of the pool that
// name it.
nlohmann::json chipsJson(const std::vector<const plan::MeDo*>& pool, const MeDoNames& names);

// What shows instead of a list or a board that has nothing at all.
nlohmann::json emptyStateJson();

}  // namespace tovrika::views::medos
