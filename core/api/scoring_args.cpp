/*
 * Parses the arguments the scoring methods share, turning each into a value or into a sentence
 * that names the argument. Goals are found through the scoring cache's index, ways to know by
 * scanning the session plan, and scorecards by plan::isScorecardId. A goal or way to know that
 * matches nothing gets its wording from missing. ASSIGN_OR_RETURN passes an inner error straight
 * back, so the first bad argument is the one reported.
 */
#include "api/scoring_args.h"

#include "plan/scorecards.h"
#include "plan/session.h"
#include "support/args.h"

namespace tovrika::api::scoring_args {

using namespace tovrika::args;

Error missing(const std::string& what, const std::string& id) {
  return Error{"There is no " + what + " with the id " + id + "."};
}

Result<std::optional<double>> optionalNumberArg(const Json& args, std::string_view name) {
  // A missing key and an explicit null both give an empty optional; any other value must pass
  // numberArg, so text here is an error, not an absent number.
  if (!args.contains(name) || args[std::string(name)].is_null()) return std::optional<double>{};
  ASSIGN_OR_RETURN(double number, numberArg(args, name));
  return std::optional<double>{number};
}

Result<Json> objectArg(const Json& args, std::string_view name) {
  auto found = args.find(name);
  if (found == args.end()) return Error{"The argument \"" + std::string(name) + "\" is missing."};
  if (!found->is_object()) {
    return Error{"The argument \"" + std::string(name) + "\" must be an object."};
  }
  return *found;
}

Result<plan::DraftMeasure> measureArg(const Json& args) {
  ASSIGN_OR_RETURN(Json value, objectArg(args, "measure"));
  return plan::fromJson<plan::DraftMeasure>(value);
}

Result<const plan::Goal*> goalArg(scoring::ScoringCache& cache, const Json& args) {
  ASSIGN_OR_RETURN(std::string id, textArg(args, "goalId"));
  const plan::Goal* goal = cache.index().goal(id);
  if (!goal) return missing("goal", id);
  return goal;
}

Result<const plan::Measure*> measureIdArg(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, textArg(args, "measureId"));
  for (const auto& measure : plan::sessionPlan().measures) {
    if (measure.id == id) return &measure;
  }
  return missing("way to know", id);
}

Result<std::string> scorecardArg(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, textArg(args, "scorecardId"));
  if (plan::isScorecardId(id)) return id;
  return Error{"There is no scorecard called " + id + "."};
}

Result<std::optional<std::vector<std::string>>> idListArg(const Json& args, std::string_view name) {
  auto found = args.find(name);
  // Left out or null gives an empty optional, which differs from an empty list: that one gives an
  // optional holding no ids.
  if (found == args.end() || found->is_null()) return std::optional<std::vector<std::string>>{};
  const std::string sentence = "The argument \"" + std::string(name) + "\" must be a list of ids.";
  if (!found->is_array()) return Error{sentence};
  std::vector<std::string> ids;
  for (const auto& id : *found) {
    if (!id.is_string()) return Error{sentence};
    ids.push_back(id.get<std::string>());
  }
  return std::optional<std::vector<std::string>>{std::move(ids)};
}

Result<std::set<std::string>> keepOpenArg(const Json& args) {
  ASSIGN_OR_RETURN(auto ids, idListArg(args, "keepOpen"));
  // Duplicate ids collapse into the set, and a list that is left out gives an empty set.
  if (!ids) return std::set<std::string>{};
  return std::set<std::string>(ids->begin(), ids->end());
}

Json idsOf(const std::vector<plan::Goal>& goals) {
  Json out = Json::array();
  for (const auto& goal : goals) out.push_back(goal.id);
  return out;
}

}  // namespace tovrika::api::scoring_args
