/*
 * Door methods for the "Get to know me" questionnaires, the reflection and profile pages, and the
 * support card. questions lists the compiled-in statements, style questions, traits and
 * personality statements. summary, reflectionView and profileView read the session plan's
 * assessment, personality, style, reflection, profile and goal lines and turn them into the counts
 * and words the pages show. knowmeScorecardsArg and focusAreasJson are shared, so summary and
 * focusAreas read the optional scorecard filter the same way.
 */
#include "api/methods.h"
#include "goals/knowme/knowme.h"
#include "goals/knowme/reflection.h"
#include "notes/crisis.h"
#include "plan/scorecards.h"
#include "plan/session.h"
#include "support/args.h"
#include "support/text.h"

// "Get to know me" and the support card: the questions as compiled in, and the words the
// session plan's answers turn into.
namespace tovrika::api {
namespace {

// The optional "scorecards" argument: a list of scorecard ids, or nothing for all four.
Result<std::optional<std::vector<std::string>>> knowmeScorecardsArg(const Json& args) {
  // Arguments that are not an object, or a missing or null "scorecards", give an empty optional,
  // which means all scorecards. An empty list instead gives an engaged but empty filter. Every id
  // is checked against the known scorecards, and duplicates are kept.
  const char* sentence = "The argument \"scorecards\" must be a list of scorecard ids.";
  if (!args.is_object() || !args.contains("scorecards") || args["scorecards"].is_null()) {
    return std::optional<std::vector<std::string>>{};
  }
  const Json& given = args["scorecards"];
  if (!given.is_array()) return Error{sentence};
  std::vector<std::string> ids;
  for (const Json& id : given) {
    if (!id.is_string()) return Error{sentence};
    if (!plan::isScorecardId(id.get<std::string>())) {
      return Error{"There is no scorecard called " + id.get<std::string>() + "."};
    }
    ids.push_back(id.get<std::string>());
  }
  return std::optional<std::vector<std::string>>{std::move(ids)};
}

Json focusAreasJson(const std::optional<std::vector<std::string>>& scorecardIds) {
  Json out = Json::array();
  // Each tag focusAreas returns is paired with its label for display.
  for (const auto& tag : knowme::focusAreas(plan::sessionPlan().assessment, scorecardIds)) {
    out.push_back({{"tag", tag}, {"label", knowme::tagLabel(tag)}});
  }
  return out;
}

Result<Json> questions(const Json&) {
  // All four lists are present in the answer even when one has no entries.
  Json out = {{"statements", Json::array()},
              {"styleQuestions", Json::array()},
              {"traits", Json::array()},
              {"personalityStatements", Json::array()}};
  for (const auto& s : knowme::statements()) {
    out["statements"].push_back(
        {{"id", s.id}, {"scorecardId", s.scorecardId}, {"tag", s.tag}, {"text", s.text}});
  }
  for (const auto& q : knowme::styleQuestions()) {
    out["styleQuestions"].push_back({{"id", q.id},
                                     {"question", q.question},
                                     {"firstEnd", q.firstEnd},
                                     {"secondEnd", q.secondEnd}});
  }
  for (const auto& t : knowme::traits()) {
    out["traits"].push_back(
        {{"id", t.id}, {"name", t.name}, {"lowPole", t.lowPole}, {"highPole", t.highPole}});
  }
  for (const auto& p : knowme::personalityStatements()) {
    out["personalityStatements"].push_back(
        {{"id", p.id}, {"trait", p.trait}, {"reverse", p.reverse}, {"text", p.text}});
  }
  return out;
}

// Everything the questionnaires and the profile draw from the session plan's answers.
Result<Json> summary(const Json& args) {
  ASSIGN_OR_RETURN(auto scorecardIds, knowmeScorecardsArg(args));
  const plan::Plan& plan = plan::sessionPlan();
  Json answered = Json::object();
  for (const auto& card : plan::builtInScorecards()) {
    // Counts are keyed by scorecard id and cover every built-in scorecard, including ones with no
    // answers.
    answered[card.id] = knowme::answeredCount(plan.assessment, card.id);
  }
  Json traits = Json::array();
  for (const auto& result : knowme::traitResults(plan.personality)) {
    traits.push_back(knowme::toJson(result));
  }
  Json stops = Json::object();
  for (const auto& statement : knowme::personalityStatements()) {
    auto found = plan.personality.find(statement.id);
    // A missing answer is taken as 0, which fails the 1-to-5 test, so unanswered statements get no
    // stop. A stored value such as 2.5 is skipped in the same way.
    double answer = found == plan.personality.end() ? 0 : found->second;
    if (answer == 1 || answer == 2 || answer == 3 || answer == 4 || answer == 5) {
      stops[statement.id] = knowme::personalityStop(answer);
    }
  }
  int personalityAnswered = knowme::personalityAnswered(plan.personality);
  // The total counts every compiled-in personality statement, whether or not it is answered.
  int personalityTotal = static_cast<int>(knowme::personalityStatements().size());
  auto style = knowme::styleSentence(plan.style);
  return Json{{"answered", answered},
              {"focusAreas", focusAreasJson(scorecardIds)},
              {"styleSentence", style ? Json(*style) : Json(nullptr)},
              {"traits", traits},
              {"traitLevels", knowme::traitLevels(plan.personality)},
              {"personalityAnswered", personalityAnswered},
              {"personalityTotal", personalityTotal},
              {"personalityStops", stops},
              {"deeperLine", knowme::deeperLine(personalityAnswered, personalityTotal)},
              {"hubLine", knowme::deeperHubLine(personalityAnswered, personalityTotal)}};
}

// What "For My Eyes Only" draws beside the texts the plan holds.
Result<Json> reflectionView(const Json&) {
  const plan::Plan& plan = plan::sessionPlan();
  // An empty optional mood is written as null.
  auto mood = knowme::moodOf(plan.reflection);
  return Json{{"mood", mood ? Json(*mood) : Json(nullptr)},
              {"crisis", knowme::crisisFields(plan)},
              {"goalLineFields",
               {{"short", knowme::goalLineFieldCount(plan.goalLines, "short")},
                {"long", knowme::goalLineFieldCount(plan.goalLines, "long")}}}};
}

// Everything "My profile" reflects back.
Result<Json> profileView(const Json&) {
  const plan::Plan& plan = plan::sessionPlan();
  Json lines = Json::array();
  for (const auto& line : knowme::goalLinesForOthers(plan.goalLines)) {
    lines.push_back({{"id", line.id}, {"text", line.text}, {"term", line.term}});
  }
  Json traits = Json::array();
  for (const auto& result : knowme::traitResults(plan.personality)) {
    // The profile shows only traits that have a mean; summary lists every trait result.
    if (result.mean) traits.push_back(knowme::toJson(result));
  }
  auto style = knowme::styleSentence(plan.style);
  // Name, mission and vision are trimmed, so text of only spaces shows as empty.
  return Json{{"name", text::trim(plan.profile.name)},
              {"styleSentence", style ? Json(*style) : Json(nullptr)},
              {"mission", text::trim(plan.profile.mission)},
              {"vision", text::trim(plan.profile.vision)},
              {"focusAreas", focusAreasJson(std::nullopt)},
              {"goalLines", lines},
              {"traits", traits}};
}

Result<Json> focusAreas(const Json& args) {
  ASSIGN_OR_RETURN(auto scorecardIds, knowmeScorecardsArg(args));
  return focusAreasJson(scorecardIds);
}

Result<Json> tagLabel(const Json& args) {
  ASSIGN_OR_RETURN(std::string tag, args::textArg(args, "tag"));
  return Json(knowme::tagLabel(tag));
}

Result<Json> personalityStop(const Json& args) {
  ASSIGN_OR_RETURN(double answer, args::numberArg(args, "answer"));
  // Only the five whole answers are accepted. For example, 2.5 or 0 is refused before
  // personalityStop runs.
  if (answer != 1 && answer != 2 && answer != 3 && answer != 4 && answer != 5) {
    return Error{"A personality answer is 1, 2, 3, 4 or 5."};
  }
  return Json(knowme::personalityStop(answer));
}

Result<Json> personalityAnswer(const Json& args) {
  ASSIGN_OR_RETURN(double stop, args::numberArg(args, "stop"));
  // Only the five stops are accepted. For example, 7 or -2.5 is refused before the conversion.
  if (stop != -10 && stop != -5 && stop != 0 && stop != 5 && stop != 10) {
    return Error{"A stop of the scale is -10, -5, 0, 5 or 10."};
  }
  return Json(knowme::personalityAnswerOfStop(stop));
}

Result<Json> isCrisisText(const Json& args) {
  ASSIGN_OR_RETURN(std::optional<std::string> text, args::optionalTextArg(args, "text"));
  // A missing "text" answers false without calling the check.
  return Json(text && notes::isCrisisText(*text));
}

Result<Json> supportCard(const Json&) {
  const notes::SupportCard& card = notes::supportCard();
  return Json{{"heading", card.heading}, {"body", card.body}, {"footnote", card.footnote}};
}

}  // namespace

Status registerKnowMeMethods(Registry& registry) {
  // Names here span the knowme, views and notes prefixes, grouped by the pages that call them.
  return registry.addAll({
      {"knowme.questions", questions},
      {"knowme.summary", summary},
      {"knowme.focusAreas", focusAreas},
      {"knowme.tagLabel", tagLabel},
      {"knowme.personalityStop", personalityStop},
      {"knowme.personalityAnswer", personalityAnswer},
      {"views.reflection", reflectionView},
      {"views.profile", profileView},
      {"notes.isCrisisText", isCrisisText},
      {"notes.supportCard", supportCard},
  });
}

}  // namespace tovrika::api
