/*
 * Checks the records nested inside a plan's goals and proposals: ways to know, goal drafts, the
 * changes a proposal's choices would make, and the proposals themselves. Each check returns a
 * phrase that follows the record's name. Callers nest these phrases, so a choice that adds a goal
 * with a bad measure reads "has a choice that is a goal that has a way to know that has no
 * target". checkChange calls itself for groups of changes, carrying a depth that limits how far
 * groups may nest.
 */
#include "plan/check.h"
#include "plan/check_rules.h"

namespace tovrika::plan {

using namespace rules;

namespace {

bool isMeasureKind(const Json& v) {
  return isOneOf(v, {"howOften", "howMuch", "stayUnder", "moveNumber", "howItFeels", "doneOrNot"});
}
bool isProposalKind(const Json& v) {
  return isOneOf(v, {"evaluate", "courseCorrection", "vitalFew", "balance", "weeklyReview",
                     "newGoal", "checkInNudge"});
}
bool isProposalState(const Json& v) {
  return isOneOf(v, {"waiting", "approved", "dismissed"});
}

bool isWeeks(const Json& v) {
  // Accepts any number above 0 up to and including 520, fractions too. For example, 0 and 521 fail
  // while 0.5 passes.
  return isNumber(v) && v.get<double>() > 0 && v.get<double>() <= 520;
}

// An approval carried out in part: at least one step done and at least one left.
bool isPartial(const Json& v) {
  if (!v.is_object() || !hasAll(v, {"added", "of"}, isNumber)) return false;
  double added = v["added"].get<double>();
  // For example, {added: 2, of: 3} passes, while {added: 0, of: 3} and {added: 3, of: 3} fail.
  return added >= 1 && added < v["of"].get<double>();
}

// A group at depth 0, 1 or 2 may hold changes. A group at depth 3 is refused even when its list is
// well formed.
constexpr int kDeepestGroup = 2;

}  // namespace

Message checkMeasure(const Json& m) {
  // The tests run in a fixed order and stop at the first failure, so a measure with several faults
  // reports only the earliest.
  if (!m.is_object()) return "is not a record";
  if (!has(m, "kind", isMeasureKind)) return "has an unknown kind";
  if (!has(m, "role", [](const Json& v) { return isOneOf(v, {"do", "get"}); })) {
    return "has an unknown role";
  }
  if (!hasAll(m, {"label", "unit"}, isText)) return "is missing its label or unit";
  if (!has(m, "period", [](const Json& v) { return isOneOf(v, {"day", "week"}); })) {
    return "has an unknown period";
  }
  if (!has(m, "target", isNumber)) return "has no target";
  if (!hasOptional(m, "start", isNumber)) return "has a start that is not a number";
  return std::nullopt;
}

Message checkGoalDraft(const Json& d) {
  if (!d.is_object()) return "is not a record";
  if (!has(d, "scorecardId", isScorecardId)) return "has an unknown scorecard";
  if (!hasOptional(d, "alsoIn", isListOf<isScorecardId>)) return "has a bad list of scorecards";
  if (!hasAll(d, {"area", "name", "want", "why"}, isText)) return "is missing text";
  if (!has(d, "weeks", isWeeks)) return "has a bad length";
  if (!has(d, "rhythm", isRhythm)) return "has an unknown check-in rhythm";
  const Json* measures = fieldOf(d, "measures");
  // An empty list is refused as well, so a draft needs at least one way to know.
  if (measures == nullptr || !measures->is_array() || measures->empty()) {
    return "has no way to know";
  }
  for (const auto& measure : *measures) {
    if (auto m = checkMeasure(measure)) return "has a way to know that " + *m;
  }
  if (!hasAllOptional(d, {"firstAction", "libraryId", "communityId"}, isText)) {
    return "has a bad first step";
  }
  return std::nullopt;
}

Message checkChange(const Json& c, int depth) {
  const Json* type = fieldOf(c, "type");
  // A change that is not a record also lands here, because fieldOf returns null for anything that
  // is not an object.
  if (type == nullptr || !type->is_string()) return "is of an unknown type";
  const auto& kind = type->get_ref<const std::string&>();
  if (kind == "addAction") {
    if (hasAll(c, {"goalId", "text"}, isText) && has(c, "kind", isActionKind) &&
        hasOptional(c, "repeat", isRepeat)) {
      return std::nullopt;
    }
    return "is a Me Action that is not complete";
  }
  if (kind == "moveDate") {
    if (has(c, "goalId", isText) && has(c, "endDate", isDate)) return std::nullopt;
    return "is a date change that is not complete";
  }
  if (kind == "setTarget") {
    if (has(c, "measureId", isText) && has(c, "target", isNumber)) return std::nullopt;
    return "is a target change that is not complete";
  }
  if (kind == "addGoal") {
    const Json* draft = fieldOf(c, "draft");
    // A missing draft is treated as a non-record, which gives "is a goal that is not a record".
    auto d = draft == nullptr ? Message("is not a record") : checkGoalDraft(*draft);
    if (d) return "is a goal that " + *d;
    return std::nullopt;
  }
  if (kind == "addMeDo") {
    if (has(c, "item", isText) && has(c, "scorecards", isListOf<isScorecardId>) &&
        hasOptional(c, "goalId", isText) && has(c, "priority", isNumber) &&
        hasOptional(c, "motivation", isText)) {
      return std::nullopt;
    }
    return "is a Me Do that is not complete";
  }
  if (kind == "batch") {
    const Json* changes = fieldOf(c, "changes");
    // An empty list of changes passes.
    if (depth > kDeepestGroup || changes == nullptr || !changes->is_array()) {
      return "is a group that is not a list";
    }
    for (const auto& inner : *changes) {
      // An inner message is passed up unwrapped. An incomplete Me Action inside a group therefore
      // reads the same as one at the top level.
      if (auto message = checkChange(inner, depth + 1)) return message;
    }
    return std::nullopt;
  }
  if (kind == "open") {
    if (has(c, "route", isText)) return std::nullopt;
    return "opens no screen";
  }
  // A change of type none needs no other fields.
  if (kind == "none") return std::nullopt;
  return "is of an unknown type";
}

Message checkProposal(const Json& p) {
  // There is no object test here: a non-record simply fails hasAll and gets "is missing its text".
  if (!hasAll(p, {"id", "title", "reason", "key"}, isText) || !has(p, "kind", isProposalKind)) {
    return "is missing its text";
  }
  if (!has(p, "state", isProposalState) || !has(p, "createdAt", isNumber)) {
    return "is not complete";
  }
  if (!hasOptional(p, "goalId", isText) || !hasOptional(p, "scorecardId", isScorecardId) ||
      !hasOptional(p, "decidedAt", isNumber) || !hasOptional(p, "chosenOptionId", isText)) {
    return "has a bad link";
  }
  if (!hasOptional(p, "partial", isPartial)) return "has a bad count of steps";
  const Json* options = fieldOf(p, "options");
  // An empty list of choices passes; only a missing field or one that is not a list is refused.
  if (options == nullptr || !options->is_array()) return "has no choices";
  for (const auto& option : *options) {
    if (!option.is_object() || !hasAll(option, {"id", "label"}, isText)) {
      return "has a choice that is not complete";
    }
    const Json* change = fieldOf(option, "change");
    // A choice without a change reads "has a choice that is of an unknown type".
    auto c = change == nullptr ? Message("is of an unknown type") : checkChange(*change);
    if (c) return "has a choice that " + *c;
  }
  return std::nullopt;
}

}  // namespace tovrika::plan
