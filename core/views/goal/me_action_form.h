#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "support/result.h"

// The dialog that adds a Me Action to a goal or changes one: where its fields start, what
// is wrong with them, and the record they save.
namespace tovrika::views::goal {

// The fields as the dialog holds them: text as typed, an empty due date for none.
struct MeActionFields {
  std::string text, kind = "task", repeat = "daily", dueDate, link, note;
};

// The dialog's start for the goal: an existing Me Action's fields (null when the goal has
// none with that id), or empty ones with the starter-step ideas for a new one.
nlohmann::json meActionFormJson(const plan::Plan& plan, const plan::Goal& goal,
                                const std::optional<std::string>& actionId);

// {"problems": {"text", "link"} (null where fine), "record": the fields to save, or null
// while there is a problem}. Optional fields the record does not keep are null, so saving
// over an existing Me Action removes them.
nlohmann::json meActionCheckJson(const MeActionFields& fields);

// Reads the dialog's fields; a kind, repeat or date the dialog cannot offer is refused.
Result<MeActionFields> meActionFieldsOf(const nlohmann::json& given);

}  // namespace tovrika::views::goal
