#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "goals/builder/measure_form.h"
#include "plan/records.h"

// The goal page's measure dialog: where its form starts, its words, whether the measure may
// be removed, and the fields a form hands to the store when it is saved.
namespace tovrika::views::goal {

// Null when the goal is missing, or the measure is not one of the goal's.
nlohmann::json measureDialogJson(const plan::Plan& plan, const std::string& goalId,
                                 const std::optional<std::string>& measureId,
                                 const std::optional<std::string>& title);

// Why a measure must stay, or none when it may be removed: a goal keeps at least one way to
// know, and at least one thing the person does.
std::optional<std::string> removalRefusal(const plan::Plan& plan, const plan::Measure& measure);

// What a save hands to the store, or null while the form has a problem. Adding gives the
// whole measure; changing gives the fields a change may touch, with `start` null when the
// form no longer gives one, so an old start does not linger under a new target.
nlohmann::json measureFieldsToSave(const goals::builder::FormValue& value, bool changing);

}  // namespace tovrika::views::goal
