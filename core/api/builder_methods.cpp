/*
 * Exposes the goal builder through the door, working on a card the page keeps. The page sends the
 * whole current card, or one measure's form value, with every call. A goals::builder function
 * changes or draws it, and toJson sends the result back, so no card is kept in the core between
 * calls. Only the session plan, today's date and the goal library are read. The shared helper
 * cardArg turns the "card" argument into a GoalCard and is the first step of every handler that
 * changes a card.
 */
#include "api/methods.h"
#include "goals/builder/builder_json.h"
#include "goals/builder/card_view.h"
#include "goals/library/library.h"
#include "goals/reader/reader.h"
#include "plan/dates.h"
#include "plan/session.h"
#include "support/args.h"
#include "support/text.h"

// The goal builder: the card the page keeps while a person types, changed by the core's
// rules and drawn from one answer per keystroke.
namespace tovrika::api {
namespace {

using goals::builder::GoalCard;

// Arguments that are not an object count as a missing card. cardFromJson's own errors about a
// card's shape pass through unchanged.
Result<GoalCard> cardArg(const Json& args) {
  auto found = args.is_object() ? args.find("card") : args.end();
  if (found == args.end()) return Error{"The goal card is missing."};
  return goals::builder::cardFromJson(*found);
}

Result<Json> newCard(const Json& args) {
  // The scorecard id is optional; when it is absent, an empty optional is handed to newCard.
  ASSIGN_OR_RETURN(auto scorecardId, args::optionalTextArg(args, "scorecardId"));
  return goals::builder::toJson(goals::builder::newCard(plan::sessionPlan(), scorecardId));
}

// An empty sentence fills nothing: the answer is null and the page asks for words first.
Result<Json> fillFromSentence(const Json& args) {
  ASSIGN_OR_RETURN(GoalCard card, cardArg(args));
  ASSIGN_OR_RETURN(std::string sentence, args::textArg(args, "sentence"));
  ASSIGN_OR_RETURN(auto hint, args::optionalTextArg(args, "hint"));
  // Trimming before the empty check means a sentence of only spaces also answers null.
  // readSentence sees the trimmed text, along with the optional hint.
  const std::string trimmed = text::trim(sentence);
  if (trimmed.empty()) return Json(nullptr);
  const plan::GoalDraft draft = goals::reader::readSentence(trimmed, hint);
  return goals::builder::toJson(goals::builder::fillCard(card, draft));
}

Result<Json> fillFromLibrary(const Json& args) {
  ASSIGN_OR_RETURN(GoalCard card, cardArg(args));
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "libraryId"));
  const goals::LibraryGoal* goal = goals::libraryGoal(id);
  // Unlike goals.libraryGoal, which answers null for an unknown id, filling a card from an unknown
  // library goal is an error.
  if (goal == nullptr) return Error{"There is no library goal with the id " + id + "."};
  return goals::builder::toJson(goals::builder::fillCard(card, goals::libraryDraft(*goal)));
}

Result<Json> chooseScorecard(const Json& args) {
  ASSIGN_OR_RETURN(GoalCard card, cardArg(args));
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "scorecardId"));
  // The id is checked before the builder sees it, so chooseScorecard only ever gets a known
  // scorecard id.
  if (!plan::isScorecardId(id)) return Error{"\"" + id + "\" is not a scorecard."};
  return goals::builder::toJson(goals::builder::chooseScorecard(plan::sessionPlan(), card, id));
}

Result<Json> addMeasure(const Json& args) {
  ASSIGN_OR_RETURN(GoalCard card, cardArg(args));
  return goals::builder::toJson(goals::builder::addMeasure(card));
}

Result<Json> newFormValue(const Json& args) {
  ASSIGN_OR_RETURN(auto kind, args::optionalTextArg(args, "kind"));
  ASSIGN_OR_RETURN(auto role, args::optionalTextArg(args, "role"));
  // The kind is checked only when it is given; kindDefaults returning nothing marks an unknown
  // kind. When kind or role is absent, the defaults are "howOften" and "do".
  if (kind && !goals::builder::kindDefaults(*kind)) {
    return Error{"\"" + *kind + "\" is not a kind of measure."};
  }
  return goals::builder::toJson(
      goals::builder::newFormValue(kind.value_or("howOften"), role.value_or("do")));
}

Result<Json> changeKind(const Json& args) {
  // changeKind works on one measure's form value, not a card, so it reads "value" directly instead
  // of going through cardArg. The value is parsed before the kind is read, so a bad value's error
  // is reported first.
  auto found = args.is_object() ? args.find("value") : args.end();
  if (found == args.end()) return Error{"The way to know is missing."};
  ASSIGN_OR_RETURN(auto value, goals::builder::formValueFromJson(*found));
  ASSIGN_OR_RETURN(std::string kind, args::textArg(args, "kind"));
  if (!goals::builder::kindDefaults(kind))
    return Error{"\"" + kind + "\" is not a kind of measure."};
  return goals::builder::toJson(goals::builder::changeKind(value, kind));
}

Result<Json> goalCardView(const Json& args) {
  ASSIGN_OR_RETURN(GoalCard card, cardArg(args));
  ASSIGN_OR_RETURN(auto examplesFor, args::optionalTextArg(args, "examplesFor"));
  // "examplesFor" is optional and passed through as it is. Today's date comes from
  // dates::todayDate, so a test override set through dates.setTodayOverride changes the drawn
  // card.
  return goals::builder::toJson(
      goals::builder::cardView(plan::sessionPlan(), card, dates::todayDate(), examplesFor));
}

Result<Json> measureFormView(const Json& args) {
  auto found = args.is_object() ? args.find("value") : args.end();
  if (found == args.end()) return Error{"The way to know is missing."};
  ASSIGN_OR_RETURN(auto value, goals::builder::formValueFromJson(*found));
  // The end date is optional; when one is given, optionalDateArg checks its form before formView
  // runs.
  ASSIGN_OR_RETURN(auto endDate, args::optionalDateArg(args, "endDate"));
  return goals::builder::toJson(goals::builder::formView(value, endDate));
}

}  // namespace

Status registerBuilderMethods(Registry& registry) {
  // The builder.* names return a changed card or value; the views.* names only draw one.
  return registry.addAll({
      {"builder.newCard", newCard},
      {"builder.fillFromSentence", fillFromSentence},
      {"builder.fillFromLibrary", fillFromLibrary},
      {"builder.chooseScorecard", chooseScorecard},
      {"builder.addMeasure", addMeasure},
      {"builder.newFormValue", newFormValue},
      {"builder.changeKind", changeKind},
      {"views.goalCard", goalCardView},
      {"views.measureForm", measureFormView},
  });
}

}  // namespace tovrika::api
