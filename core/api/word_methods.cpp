/*
 * Exposes the scoring wording functions through the registry, so screens can ask for the same
 * words the core uses. Each handler parses its arguments, calls one scoring function and wraps the
 * result in Json. formatAmount and singularUnit take the same number and unit. They share one
 * wrapper built by numberAndUnit. The three measure sentences take a draft measure read by
 * measureArg. They differ in the extra value each needs: an end date, a value, or a week result
 * object.
 */
#include "api/methods.h"
#include "api/scoring_args.h"
#include "scoring/scoring_json.h"
#include "scoring/words.h"
#include "support/args.h"

// Numbers, amounts, counts and the sentences about a way to know, as every screen words them.
namespace tovrika::api {
using namespace tovrika::args;
using namespace scoring_args;
namespace {

// An absent "score" becomes an empty optional, and scoring::scoreText chooses the text for that
// case.
Result<Json> scoreText(const Json& args) {
  ASSIGN_OR_RETURN(std::optional<double> score, optionalNumberArg(args, "score"));
  return Json(scoring::scoreText(score));
}

Result<Json> formatNumber(const Json& args) {
  ASSIGN_OR_RETURN(double n, numberArg(args, "n"));
  return Json(scoring::formatNumber(n));
}

// Builds a Method that reads "n" and "unit" and then calls f. The lambda holds its own copy of f,
// so the temporary lambdas passed in at registration can safely go away.
template <class F>
Method numberAndUnit(F f) {
  return [f](const Json& args) -> Result<Json> {
    ASSIGN_OR_RETURN(double n, numberArg(args, "n"));
    ASSIGN_OR_RETURN(std::string unit, textArg(args, "unit"));
    return Json(f(n, unit));
  };
}

Result<Json> isDollarUnit(const Json& args) {
  ASSIGN_OR_RETURN(std::string unit, textArg(args, "unit"));
  return Json(scoring::isDollarUnit(unit));
}

// "plural" is optional, and an absent one stays empty all the way to countWords.
Result<Json> countWords(const Json& args) {
  ASSIGN_OR_RETURN(double n, numberArg(args, "n"));
  ASSIGN_OR_RETURN(std::string word, textArg(args, "word"));
  ASSIGN_OR_RETURN(std::optional<std::string> plural, optionalTextArg(args, "plural"));
  // The string_view points into plural, which lives until after countWords returns, so the view
  // never outlives its text.
  std::optional<std::string_view> pluralView;
  if (plural) pluralView = *plural;
  return Json(scoring::countWords(n, word, pluralView));
}

// "endDate" may be absent, and the empty optional is passed through for targetWords to handle.
Result<Json> targetWords(const Json& args) {
  ASSIGN_OR_RETURN(plan::DraftMeasure measure, measureArg(args));
  ASSIGN_OR_RETURN(auto endDate, optionalDateArg(args, "endDate"));
  return Json(scoring::targetWords(measure, endDate));
}

Result<Json> valueWords(const Json& args) {
  ASSIGN_OR_RETURN(plan::DraftMeasure measure, measureArg(args));
  ASSIGN_OR_RETURN(std::optional<double> value, optionalNumberArg(args, "value"));
  return Json(scoring::valueWords(measure, value));
}

// "result" must be an object. It is turned back into a week result with weekResultFromJson, the
// reverse of what scoring.weekResult answers.
Result<Json> thisWeekWords(const Json& args) {
  ASSIGN_OR_RETURN(plan::DraftMeasure measure, measureArg(args));
  ASSIGN_OR_RETURN(Json result, objectArg(args, "result"));
  return Json(scoring::thisWeekWords(measure, scoring::weekResultFromJson(result)));
}

}  // namespace

Status registerWordMethods(Registry& registry) {
  return registry.addAll({
      {"scoring.scoreText", scoreText},
      {"scoring.formatNumber", formatNumber},
      {"scoring.formatAmount",
       numberAndUnit([](double n, const std::string& u) { return scoring::formatAmount(n, u); })},
      {"scoring.singularUnit",
       numberAndUnit([](double n, const std::string& u) { return scoring::singularUnit(n, u); })},
      {"scoring.isDollarUnit", isDollarUnit},
      {"scoring.countWords", countWords},
      {"scoring.targetWords", targetWords},
      {"scoring.valueWords", valueWords},
      {"scoring.thisWeekWords", thisWeekWords},
  });
}

}  // namespace tovrika::api
