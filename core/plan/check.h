#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tovrika::plan {

// Decides whether any JSON value is a whole plan document of this version. Returns nothing
// when it is, otherwise the first thing wrong as a sentence a person can read (the import
// screen shows it as is). Never throws, whatever the value holds.
std::optional<std::string> checkPlan(const nlohmann::json& value);
bool isPlan(const nlohmann::json& value);

// The checks nested inside records, each answering with the phrase that follows the
// record's name ("has an unknown period", "is a group that is not a list"), or nothing.
std::optional<std::string> checkMeasure(const nlohmann::json& measure);
std::optional<std::string> checkGoalDraft(const nlohmann::json& draft);
// Groups may hold groups, but only three levels in all: the outermost change is at depth 0.
std::optional<std::string> checkChange(const nlohmann::json& change, int depth = 0);
std::optional<std::string> checkProposal(const nlohmann::json& proposal);

// Moves answers that earlier versions of Getting Started wrote to where they are kept now.
// Returns nothing when there is nothing to move, so a caller can keep the value it has.
std::optional<nlohmann::json> upgradePlanIfNeeded(const nlohmann::json& plan);
// The plan in the current shape; equal to the input when nothing moved.
nlohmann::json upgradePlan(const nlohmann::json& plan);

}  // namespace tovrika::plan
