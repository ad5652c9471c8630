#pragma once

#include <nlohmann/json.hpp>

#include "goals/builder/card_view.h"
#include "goals/builder/goal_card.h"
#include "goals/builder/measure_form.h"
#include "support/result.h"

// The card and its form values as the page holds them. Reading refuses a field of the wrong
// type with a sentence, so a page fault shows as an error answer, never a half-read card.
namespace tovrika::goals::builder {

nlohmann::json toJson(const FormValue& value);
nlohmann::json toJson(const GoalCard& card);
nlohmann::json toJson(const FormView& view);
nlohmann::json toJson(const CardView& view);

Result<FormValue> formValueFromJson(const nlohmann::json& json);
Result<GoalCard> cardFromJson(const nlohmann::json& json);

}  // namespace tovrika::goals::builder
