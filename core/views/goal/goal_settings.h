#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"

namespace tovrika::views::goal {

// What the goal settings dialog holds while the person edits it.
struct SettingsForm {
  std::string name, want, why, area, endDate, rhythm;
  std::vector<std::string> alsoIn;
};

// "8 weeks" of a goal reads "2 months"; days that are not whole weeks read "9 days".
std::string goalLengthWords(long long days);

// True when six goals other than this one are active in its scorecard: it cannot join them.
bool scorecardFullFor(const plan::Plan& plan, const plan::Goal& goal);

// The settings dialog: its fixed words for the goal, and, for the form as it stands, the
// problems, the end date's hint and the fields to save (null while anything stops saving).
nlohmann::json goalSettingsJson(const plan::Plan& plan, const plan::Goal& goal,
                                const SettingsForm& form, const std::string& today);

// Move the date: the base it counts from, the three chips, and for a chosen date its problem
// or hint. `chosen` none gives the date the dialog starts at.
nlohmann::json moveDateJson(const plan::Goal& goal, const std::optional<std::string>& chosen,
                            const std::string& today);

}  // namespace tovrika::views::goal
