#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "support/result.h"

// The one dialog that adds, edits or removes a Me Do: where its fields start, which goals it
// can be tied to, what is wrong with the fields, and the fields it saves.
namespace tovrika::views::medos {

// The fields as the dialog holds them: text as typed, an empty date or goal for none.
struct MeDoFields {
  std::string item, description, start, due;
  double priority = 5;
  std::vector<std::string> scorecards;
  std::string goalId, motivation, ifNot;
};

inline constexpr std::size_t kMeDoItemLimit = 140;
inline constexpr std::size_t kMostMeDoScorecards = 4;

// The dialog's start: the Me Do of that id when it is in the plan; else the prefill's fields
// (a record of Me Do fields, null for none); else empty ones.
nlohmann::json meDoFormJson(const plan::Plan& plan, const std::optional<std::string>& id,
                            const nlohmann::json& prefill);

// {"problems": {"item", "dates"} (null where fine), "focus": "item", "due" or null, "fields":
// the fields to save, or null while there is a problem}. Optional fields left empty are
// null, so saving over an existing Me Do removes them.
nlohmann::json meDoCheckJson(const MeDoFields& fields);

// The chosen scorecards once a goal is picked: its scorecard joins at the end while fewer
// than four are chosen. No goal, or a goal not in the plan, changes nothing.
std::vector<std::string> scorecardsWithGoal(const plan::Plan& plan,
                                            std::vector<std::string> scorecards,
                                            const std::string& goalId);

// A typed priority: whole, 1 for nothing or 0, never outside 1 to 10.
double meDoPriority(double typed);

// Reads the dialog's fields; a date the dialog cannot give is refused.
Result<MeDoFields> meDoFieldsOf(const nlohmann::json& given);

}  // namespace tovrika::views::medos
