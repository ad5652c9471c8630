/*
 * Decides whether a JSON value is a complete plan document, in three stages run in a fixed order:
 * header, profile and settings; then each named list and its items; then the answer maps and
 * scorecard setups. Each stage stops at its first problem and turns it into a readable sentence.
 * checkPlan returns the first message any stage gives, so only one problem is ever reported. The
 * item checks come from the rules namespace and from check_changes.cpp, and their phrases are
 * joined here into whole sentences.
 */
#include "plan/check.h"

#include <string_view>

#include "plan/check_rules.h"

namespace tovrika::plan {

using namespace rules;

namespace {

bool isTheme(const Json& v) {
  return isOneOf(v, {"system", "light", "dark"});
}
bool isTextOrNumber(const Json& v) {
  return isText(v) || isNumber(v);
}

// Counted in UTF-16 units, as the page counts the length of the text it stored.
std::size_t textLength(const std::string& text) {
  // Each byte that is not a continuation byte starts one character. For example, "aé" followed by
  // one four-byte emoji is 7 bytes but 1 + 1 + 2 = 4 units.
  std::size_t units = 0;
  for (unsigned char byte : text) {
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte adds nothing
    units += byte >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

// The limit is on UTF-16 units as counted by textLength, not on bytes. A photo of 400000 units or
// more is refused.
constexpr std::size_t kLongestPhoto = 400000;

bool isPhoto(const Json& v) {
  if (!v.is_string()) return false;
  const auto& text = v.get_ref<const std::string&>();
  // rfind at position 0 only tests the prefix, so text that holds "data:image/" later on still
  // fails.
  return text.rfind("data:image/", 0) == 0 && textLength(text) < kLongestPhoto;
}

Message checkHeaderAndProfile(const Json& value) {
  if (!value.is_object()) return "This is not a Tovrika plan.";
  const Json* schema = fieldOf(value, "schema");
  // A missing schema, a schema given as the text "1", and any number other than 1 all get the
  // version message, because isNumber never converts text.
  if (schema == nullptr || !isNumber(*schema) || schema->get<double>() != 1) {
    return "This plan was made by a different version of Tovrika.";
  }
  if (!has(value, "updatedAt", isNumber) || !has(value, "isSample", isBoolean)) {
    return "The plan is missing its header.";
  }
  const Json* profile = fieldOf(value, "profile");
  if (profile == nullptr || !profile->is_object()) return "The profile is missing.";
  if (!hasAll(*profile, {"name", "mission", "vision"}, isText)) {
    return "The profile is missing its name, mission or vision.";
  }
  if (!has(*profile, "onboardingDone", isBoolean) ||
      !has(*profile, "scorecardsSetUp", isListOf<isScorecardId>) ||
      !has(*profile, "createdAt", isNumber)) {
    return "The profile is not complete.";
  }
  // The photo may be absent, but if it is present it must pass isPhoto, so a null photo is
  // refused.
  if (!hasOptional(*profile, "photo", isPhoto)) {
    return "The profile photo is not a picture held in the plan.";
  }
  const Json* settings = fieldOf(value, "settings");
  if (settings == nullptr || !settings->is_object() ||
      !hasAll(*settings, {"businessTerms", "macCardDismissed"}, isBoolean) ||
      !has(*settings, "theme", isTheme)) {
    return "The settings are not complete.";
  }
  return std::nullopt;
}

struct ListCheck {
  const char* field;
  const char* name;
  Message (*check)(const Json&);
};

Message checkLists(const Json& value) {
  static const ListCheck lists[] = {
      {"goals", "goals", checkGoal},
      {"measures", "ways to know", checkMeasureItem},
      {"checkIns", "check-ins", checkCheckIn},
      {"actions", "Me Actions", checkAction},
      {"meDos", "Me Dos", checkMeDo},
      {"journal", "journal entries", checkJournalEntry},
      {"lists", "lists", checkList},
      {"motivation", "keepsakes", checkKeepsake},
      {"proposals", "proposals", checkProposal},
      {"points", "points", checkPoints},
  };
  // The table's order is the order in which the lists are checked, so when two lists are broken
  // only the earlier one is reported.
  for (const auto& list : lists) {
    const std::string name = list.name;
    const Json* items = fieldOf(value, list.field);
    if (items == nullptr || !items->is_array()) return "The list of " + name + " is missing.";
    std::size_t n = 0;
    for (const auto& item : *items) {
      // Items are numbered from 1. A third goal with a bad date yields "Item 3 in goals has a bad
      // date."
      const std::string itemName = "Item " + std::to_string(++n) + " in " + name + " ";
      // A non-record is caught here, before the item check runs. This means checks such as
      // checkProposal, which never test for an object themselves, still get a clear message.
      if (!item.is_object()) return itemName + "is not a record.";
      if (auto m = list.check(item)) return itemName + *m + ".";
    }
  }
  return std::nullopt;
}

// A map of answers: first the map itself, then each of its values.
Message checkAnswers(const Json& value, std::string_view field, const std::string& name, Test test,
                     const std::string& kind) {
  const Json* answers = fieldOf(value, field);
  // An empty map passes; only a missing field or one that is not an object is refused.
  if (answers == nullptr || !answers->is_object()) return "The " + name + " are missing.";
  for (const auto& answer : *answers) {
    if (!test(answer)) return "One of the " + name + " is not " + kind + ".";
  }
  return std::nullopt;
}

bool isSetup(const Json& v) {
  return v.is_object() && hasAll(v, {"name", "question", "hue"}, isText) &&
         has(v, "areas", isListOf<isText>);
}

Message checkAfterLists(const Json& value) {
  if (!has(value, "reviewsDone", isListOf<isDate>)) {
    return "The list of weekly reviews is not a list of dates.";
  }
  // A failure here reads "One of the private answers is not text or a number."
  if (auto m = checkAnswers(value, "reflection", "private answers", isTextOrNumber,
                            "text or a number")) {
    return m;
  }
  // Older plans have no goal lines at all.
  if (!hasOptional(value, "goalLines", isMapOf<isText>)) return "The goal lines are not text.";
  if (auto m = checkAnswers(value, "assessment", "statement answers", isNumber, "a number")) {
    return m;
  }
  if (auto m = checkAnswers(value, "style", "style answers", isNumber, "a number")) return m;
  if (auto m = checkAnswers(value, "personality", "personality answers", isNumber, "a number")) {
    return m;
  }
  // Absent while all four scorecards are the built-in ones.
  const Json* setups = fieldOf(value, "scorecards");
  if (setups == nullptr) return std::nullopt;
  if (!setups->is_object()) return "The scorecard setups are not a record.";
  // Keys are checked before values, so a setup under an unknown name is reported as unknown even
  // when it is also incomplete.
  for (auto it = setups->begin(); it != setups->end(); ++it) {
    if (!isScorecardName(it.key())) return "A scorecard setup names an unknown scorecard.";
  }
  if (!isMapOf<isSetup>(*setups)) return "A scorecard setup is not complete.";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> checkPlan(const nlohmann::json& value) {
  if (auto m = checkHeaderAndProfile(value)) return m;
  if (auto m = checkLists(value)) return m;
  // checkAfterLists runs last and its message is returned as is. An empty result means the value
  // passed every stage.
  return checkAfterLists(value);
}

bool isPlan(const nlohmann::json& value) {
  return !checkPlan(value).has_value();
}

}  // namespace tovrika::plan
