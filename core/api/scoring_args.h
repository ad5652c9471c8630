#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "api/registry.h"
#include "plan/records.h"
#include "scoring/scoring_cache.h"

// The arguments the scoring methods share: ids looked up in the session's plan, records
// decoded through their schemas, and the few shapes several methods take.
namespace tovrika::api::scoring_args {

Error missing(const std::string& what, const std::string& id);

// A number that may be null: a missing score or value.
Result<std::optional<double>> optionalNumberArg(const Json& args, std::string_view name);
Result<Json> objectArg(const Json& args, std::string_view name);
// The draft of a way to know handed in whole, as the goal builder holds it.
Result<plan::DraftMeasure> measureArg(const Json& args);
Result<const plan::Goal*> goalArg(scoring::ScoringCache& cache, const Json& args);
Result<const plan::Measure*> measureIdArg(const Json& args);
Result<std::string> scorecardArg(const Json& args);
// A list of ids that may be left out or null (none then).
Result<std::optional<std::vector<std::string>>> idListArg(const Json& args, std::string_view name);
// Ids of Me Dos that stay listed as open while the person is looking at them.
Result<std::set<std::string>> keepOpenArg(const Json& args);

Json idsOf(const std::vector<plan::Goal>& goals);

}  // namespace tovrika::api::scoring_args
