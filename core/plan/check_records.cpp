/*
 * Checks one item of each list a plan keeps; checkLists in check.cpp runs these checks item by
 * item. Each check answers with nothing or with a phrase that follows "Item n in ...". Most build
 * one chained condition and give the single phrase "is not complete", which does not say which
 * field failed. Measures add their id and goal link here and share the rest of their rules with
 * goal drafts through checkMeasure.
 */
#include "plan/check.h"
#include "plan/check_rules.h"

namespace tovrika::plan::rules {
namespace {

bool isGroupLink(const Json& v) {
  return v.is_object() && hasAll(v, {"weId", "goalId", "weName", "goalName"}, isText);
}

bool isListLine(const Json& v) {
  return v.is_object() && hasAll(v, {"id", "text"}, isText) && has(v, "done", isBoolean);
}

bool isMood(const Json& v) {
  // Any number from 1 to 5 inclusive passes, fractions included: 2.5 passes while 0 and 6 fail.
  return isNumber(v) && v.get<double>() >= 1 && v.get<double>() <= 5;
}

bool isKeepsakeKind(const Json& v) {
  return isOneOf(v, {"quote", "link", "note"});
}
bool isGoalState(const Json& v) {
  return isOneOf(v, {"active", "later", "done"});
}

}  // namespace

Message checkGoal(const Json& g) {
  if (!hasAll(g, {"id", "name", "want", "why", "area"}, isText)) {
    return "is missing its name or text";
  }
  // A goal draft may leave out alsoIn, but a stored goal must have it.
  if (!has(g, "scorecardId", isScorecardId) || !has(g, "alsoIn", isListOf<isScorecardId>)) {
    return "has an unknown scorecard";
  }
  if (!hasAll(g, {"startDate", "endDate"}, isDate)) return "has a bad date";
  if (!hasOptional(g, "helps", isListOf<isText>)) return "has a bad list of goals it helps";
  // When supports is present, it must be a record that holds all four link texts.
  if (!hasOptional(g, "supports", isGroupLink)) return "has a bad Grovika link";
  if (!has(g, "rhythm", isRhythm) || !has(g, "rank", isNumber) || !has(g, "state", isGoalState) ||
      !has(g, "createdAt", isNumber)) {
    return "is not complete";
  }
  if (!hasAllOptional(g, {"libraryId", "communityId"}, isText)) return "has a bad library link";
  return std::nullopt;
}

Message checkMeasureItem(const Json& m) {
  if (!hasAll(m, {"id", "goalId"}, isText)) return "is missing its id";
  // The id test comes first, so a measure with no id reports that even when the rest of it is also
  // wrong.
  return checkMeasure(m);
}

Message checkCheckIn(const Json& c) {
  // The chain stops at the first failing test. The note may be absent, but a null note fails.
  bool complete = hasAll(c, {"id", "measureId"}, isText) && has(c, "date", isDate) &&
                  hasAll(c, {"value", "at"}, isNumber) && hasOptional(c, "note", isText);
  if (!complete) return "is not complete";
  return std::nullopt;
}

Message checkAction(const Json& a) {
  // The optional fields repeat, dueDate, link and note may be absent, but any value that is
  // present must pass its test, so a null dueDate fails.
  bool complete = hasAll(a, {"id", "goalId", "text"}, isText) && has(a, "kind", isActionKind) &&
                  hasOptional(a, "repeat", isRepeat) && hasOptional(a, "dueDate", isDate) &&
                  hasAllOptional(a, {"link", "note"}, isText) &&
                  has(a, "doneDates", isListOf<isDate>) && has(a, "done", isBoolean) &&
                  hasAll(a, {"order", "createdAt"}, isNumber);
  if (!complete) return "is not complete";
  return std::nullopt;
}

Message checkMeDo(const Json& d) {
  bool complete = hasAll(d, {"id", "item"}, isText) && hasOptional(d, "description", isText) &&
                  hasAllOptional(d, {"start", "due"}, isDate) && has(d, "priority", isNumber) &&
                  has(d, "scorecards", isListOf<isScorecardId>) &&
                  hasAllOptional(d, {"goalId", "motivation", "ifNot"}, isText) &&
                  has(d, "done", isBoolean) && hasOptional(d, "doneAt", isNumber) &&
                  has(d, "createdAt", isNumber);
  if (!complete) return "is not complete";
  return std::nullopt;
}

Message checkJournalEntry(const Json& j) {
  bool complete = has(j, "id", isText) && has(j, "date", isDate) && has(j, "text", isText) &&
                  hasAllOptional(j, {"goalId", "link"}, isText) && hasOptional(j, "mood", isMood) &&
                  has(j, "createdAt", isNumber) && hasOptional(j, "editedAt", isNumber);
  if (!complete) return "is not complete";
  return std::nullopt;
}

Message checkList(const Json& l) {
  bool complete = hasAll(l, {"id", "name"}, isText) && has(l, "createdAt", isNumber) &&
                  has(l, "lines", isListOf<isListLine>);
  if (!complete) return "is not complete";
  return std::nullopt;
}

Message checkKeepsake(const Json& k) {
  bool complete = has(k, "id", isText) && has(k, "kind", isKeepsakeKind) &&
                  has(k, "text", isText) && hasOptional(k, "link", isText) &&
                  has(k, "createdAt", isNumber);
  if (!complete) return "is not complete";
  return std::nullopt;
}

Message checkPoints(const Json& p) {
  // No range is tested, so a negative or fractional amount passes as long as it is a finite
  // number.
  bool complete = hasAll(p, {"id", "reason"}, isText) && hasAll(p, {"amount", "at"}, isNumber);
  if (!complete) return "is not complete";
  return std::nullopt;
}

}  // namespace tovrika::plan::rules
