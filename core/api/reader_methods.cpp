#include "api/methods.h"
#include "goals/reader/reader.h"
#include "plan/records.h"
#include "plan/session.h"
#include "support/args.h"

namespace tovrika::api {
namespace {

// Both methods read on every keystroke of the goal builder, so they never refuse: text
// that is missing or not text reads as empty, and a hint that is not a scorecard id is
// no hint at all.
std::string textOrEmpty(const Json& args, const char* name) {
  auto found = args.is_object() ? args.find(name) : args.end();
  return found != args.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<std::string> hintOf(const Json& args) {
  auto found = args.is_object() ? args.find("scorecardId") : args.end();
  if (found == args.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

Result<Json> readSentence(const Json& args) {
  return plan::toJson(goals::reader::readSentence(textOrEmpty(args, "sentence"), hintOf(args)));
}

Result<Json> topicTags(const Json& args) {
  return Json(goals::reader::topicTags(textOrEmpty(args, "text"), hintOf(args)));
}

// A goal that is not in the plan is a caller's mistake, answered with a sentence.
Result<Json> goalTopicTags(const Json& args) {
  ASSIGN_OR_RETURN(auto id, args::textArg(args, "goalId"));
  for (const plan::Goal& goal : plan::sessionPlan().goals) {
    if (goal.id == id) return Json(goals::reader::goalTopicTags(goal));
  }
  return Error{"There is no goal with the id " + id + "."};
}

}  // namespace

Status registerReaderMethods(Registry& registry) {
  if (auto status = registry.add("goals.readSentence", readSentence); !status.ok()) return status;
  if (auto status = registry.add("goals.topicTags", topicTags); !status.ok()) return status;
  return registry.add("goals.goalTopicTags", goalTopicTags);
}

}  // namespace tovrika::api
