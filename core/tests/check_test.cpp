/*
 * These tests check checkPlan against one JSON plan that holds every field it inspects, trying one
 * fault or a few at a time and expecting either an exact sentence or std::nullopt when the plan is
 * accepted. planWithOneOfEverything builds a fresh plan for each use, edited applies a list of
 * JSON-pointer edits (set a value or remove a field), and expectRows runs each named Row under a
 * SCOPED_TRACE. Other tests flatten the plan and put wrong kinds of value at every leaf, check
 * checkChange's limit on nested groups, and check that api::call("plan.check", ...) wraps the same
 * result as {ok, value} or {ok:false, error}.
 */
#include "plan/check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "api/door.h"

namespace tovrika::plan::checker_fixture {

using Json = nlohmann::json;

// One of everything the checker looks at, every optional field present, nothing it does not
// name. The first proposal's first choice is a group three levels deep (the deepest allowed)
// holding one change of every kind; its second choice adds a goal.
Json planWithOneOfEverything() {
  // The tests treat the scorecard ids used here ("healthy", "money", "better", "people") as known
  // and "work" as unknown. Each call parses the text again, so every caller gets its own copy to
  // edit.
  return Json::parse(R"({
    "schema": 1, "updatedAt": 1741000000000, "isSample": false,
    "profile": {"name": "Ada", "mission": "Live well", "vision": "", "onboardingDone": true,
                "scorecardsSetUp": ["healthy", "money"], "createdAt": 1740000000000,
                "photo": "data:image/png;base64,iVBORw0KGgo="},
    "settings": {"businessTerms": false, "theme": "dark", "macCardDismissed": true},
    "scorecards": {"money": {"name": "Cash", "question": "Is it enough?",
                             "areas": ["Earn", "Save"], "hue": "slate"}},
    "goals": [{"id": "g1", "scorecardId": "healthy", "alsoIn": ["better"], "area": "My Body",
               "name": "Walk more", "want": "Walk every day", "why": "Energy",
               "startDate": "2025-03-03", "endDate": "2025-05-26", "rhythm": "daily",
               "rank": 1, "state": "active", "libraryId": "walk", "communityId": "c-9",
               "helps": ["g2"],
               "supports": {"weId": "w1", "goalId": "wg1", "weName": "Us", "goalName": "Fit"},
               "createdAt": 1740000000001}],
    "measures": [{"id": "m1", "goalId": "g1", "kind": "howOften", "role": "do",
                  "label": "Days I walked", "unit": "days", "period": "week", "target": 5,
                  "start": 0}],
    "checkIns": [{"id": "c1", "measureId": "m1", "date": "2025-03-04", "value": 1,
                  "note": "Sunny", "at": 1741100000000}],
    "actions": [{"id": "a1", "goalId": "g1", "text": "Lay out shoes", "kind": "habit",
                 "repeat": "daily", "dueDate": "2025-03-10", "link": "https://example.org",
                 "note": "By the door", "doneDates": ["2025-03-04"], "done": false,
                 "order": 0, "createdAt": 1740000000002}],
    "meDos": [{"id": "d1", "item": "Book a check-up", "description": "Annual",
               "start": "2025-03-05", "due": "2025-03-20", "priority": 5,
               "scorecards": ["healthy"], "goalId": "g1", "motivation": "Peace of mind",
               "ifNot": "Worry", "done": true, "doneAt": 1741200000000,
               "createdAt": 1740000000003}],
    "journal": [{"id": "j1", "date": "2025-03-04", "text": "Good walk", "goalId": "g1",
                 "link": "https://example.org/walk", "mood": 4, "createdAt": 1741100000001,
                 "editedAt": 1741100000002}],
    "lists": [{"id": "l1", "name": "Groceries",
               "lines": [{"id": "ln1", "text": "Apples", "done": false}],
               "createdAt": 1740000000004}],
    "motivation": [{"id": "mo1", "kind": "quote", "text": "Keep going",
                    "link": "https://example.org/q", "createdAt": 1740000000005}],
    "proposals": [{"id": "p1", "kind": "courseCorrection", "title": "Adjust the route",
                   "reason": "Behind pace", "key": "course:g1", "goalId": "g1",
                   "scorecardId": "healthy", "state": "approved", "createdAt": 1741000000001,
                   "decidedAt": 1741000000002, "chosenOptionId": "o1",
                   "partial": {"added": 1, "of": 2},
                   "options": [
                     {"id": "o1", "label": "Do all of it", "change": {"type": "batch", "changes": [
                       {"type": "addAction", "goalId": "g1", "text": "Walk at lunch",
                        "kind": "task", "repeat": "weekly"},
                       {"type": "moveDate", "goalId": "g1", "endDate": "2025-06-30"},
                       {"type": "setTarget", "measureId": "m1", "target": 4},
                       {"type": "addMeDo", "item": "Buy shoes", "scorecards": ["money"],
                        "goalId": "g1", "priority": 3, "motivation": "Comfort"},
                       {"type": "open", "route": "goal.g1"},
                       {"type": "none"},
                       {"type": "batch", "changes": [{"type": "batch", "changes": []}]}
                     ]}},
                     {"id": "o2", "label": "Start a new goal", "change": {"type": "addGoal",
                      "draft": {"scorecardId": "healthy", "alsoIn": ["people"],
                                "area": "My Mind", "name": "Sleep well", "want": "Bed by 11",
                                "why": "Rest", "weeks": 12, "rhythm": "weekly",
                                "measures": [{"kind": "howItFeels", "role": "get",
                                              "label": "How rested I feel", "unit": "rating",
                                              "period": "day", "target": 80, "start": 40}],
                                "firstAction": "Set an alarm", "libraryId": "sleep",
                                "communityId": "c-3"}}}
                   ]}],
    "points": [{"id": "pt1", "reason": "Check-in", "amount": 5, "at": 1741100000003}],
    "reviewsDone": ["2025-03-03"],
    "reflection": {"r-01": "Family", "mood": 4},
    "goalLines": {"short-1": "Sleep more"},
    "assessment": {"healthy-1": 5},
    "style": {"earlyBird": -10},
    "personality": {"open-1": 3}
  })");
}

}  // namespace tovrika::plan::checker_fixture

namespace tovrika::plan {
namespace {

using Json = nlohmann::json;
using checker_fixture::planWithOneOfEverything;

// One change to the fixture: the value put at a JSON pointer, or, without a value, the field
// taken away.
struct Edit {
  // A JSON pointer. The empty path "" names the whole plan, so {"", 5} replaces the document with
  // the number 5.
  std::string path;
  // Empty means remove the field at path. A present JSON null is a value to set, not a removal.
  std::optional<Json> value;
};

// Put in an Edit's value slot to mean "take the field away", as opposed to kNull.
const std::optional<Json> kRemoved = std::nullopt;
// A present null, which is set at the path. The rows show that this can differ from an absent
// field: a removed photo or goalLines is accepted, but a null one is refused.
const Json kNull = Json(nullptr);

// Takes the plan by value, so the caller's copy stays unchanged. Edits run in order, so a later
// edit sees what the earlier ones wrote.
Json edited(Json plan, const std::vector<Edit>& edits) {
  for (const auto& edit : edits) {
    Json::json_pointer at(edit.path);
    if (edit.value) {
      // Writing through a pointer replaces the target or creates it. On a one-element list, index
      // 1 appends a second item, and an unknown object key is added.
      plan[at] = *edit.value;
    } else {
      // Removes the last token from its parent container. erase by key works only on an object, so
      // every removal here names an object member and never a list item.
      plan.at(at.parent_pointer()).erase(at.back());
    }
  }
  return plan;
}

// One table case: the edits applied to a fresh plan and the sentence checkPlan must return.
struct Row {
  const char* name;
  std::vector<Edit> edits;
  const char* expected;  // null: the plan is accepted
};

// Each row rebuilds the plan from scratch, so rows never see each other's edits. Comparing as
// std::optional<std::string> checks the whole sentence exactly.
void expectRows(const std::vector<Row>& rows) {
  for (const auto& row : rows) {
    // Makes a failing EXPECT report which row it came from, because all rows share one loop.
    SCOPED_TRACE(row.name);
    auto message = checkPlan(edited(planWithOneOfEverything(), row.edits));
    if (row.expected == nullptr) {
      EXPECT_EQ(message, std::nullopt);
    } else {
      EXPECT_EQ(message, std::optional<std::string>(row.expected));
    }
  }
}

std::string photoOf(std::size_t length, const std::string& filler) {
  // The prefix is 22 bytes. Filler is added until size() (bytes) reaches length, so with "A" the
  // result is exactly length bytes: photoOf(400000, "A") is the prefix plus 399978 A's. The filler
  // must not be empty, or the loop never ends.
  std::string photo = "data:image/png;base64,";
  while (photo.size() < length) photo += filler;
  return photo;
}

// Goals where only the third one has a date written without its leading zero.
Json threeGoalsWithABadThirdDate() {
  // Three copies of the same good goal with distinct ids, so that only the third one is at fault.
  Json goal = planWithOneOfEverything()["goals"][0];
  Json goals = Json::array({goal, goal, goal});
  goals[1]["id"] = "g2";
  goals[2]["id"] = "g3";
  // The month has no leading zero, which the checker treats as a bad date. The expected "Item 3"
  // shows that items are numbered from 1 and that the check goes past the first good items.
  goals[2]["endDate"] = "2025-3-01";
  return goals;
}

TEST(CheckPlan, AcceptsAPlanWithOneOfEverything) {
  Json plan = planWithOneOfEverything();
  // The full plan must pass untouched, or every row below that expects nullptr would fail for an
  // unrelated reason.
  EXPECT_EQ(checkPlan(plan), std::nullopt);
  // isPlan agrees with checkPlan on an accepted plan. Only this positive case is covered here.
  EXPECT_TRUE(isPlan(plan));
}

// Header, profile and settings faults. Replacing the root with a number, null, list or text all
// give the same "not a plan" sentence.
TEST(CheckPlan, HeaderProfileAndSettings) {
  // Each constant is the complete expected sentence, so any change to the checker's wording must
  // be matched here.
  const char* notPlan = "This is not a Tovrika plan.";
  const char* version = "This plan was made by a different version of Tovrika.";
  const char* header = "The plan is missing its header.";
  const char* profile = "The profile is missing.";
  const char* names = "The profile is missing its name, mission or vision.";
  const char* incomplete = "The profile is not complete.";
  const char* photo = "The profile photo is not a picture held in the plan.";
  const char* settings = "The settings are not complete.";
  // Two-byte characters: the text is short enough in characters though long in bytes.
  const std::string wideButShortPhoto = photoOf(399998, "\xC3\xA9");
  // Schema 1.0 passes but "1" does not, so the schema is compared as a number, not as text and not
  // as a strict integer. updatedAt must be a finite number: infinity and NaN are refused. The
  // photo must be a data image shorter than 400000: 399999 passes and 400000 fails.
  expectRows({
      {"the number 5", {{"", 5}}, notPlan},
      {"null", {{"", kNull}}, notPlan},
      {"a list", {{"", Json::array()}}, notPlan},
      {"text", {{"", "plan"}}, notPlan},
      {"schema 2", {{"/schema", 2}}, version},
      {"schema as text", {{"/schema", "1"}}, version},
      {"no schema", {{"/schema", kRemoved}}, version},
      {"schema written 1.0", {{"/schema", 1.0}}, nullptr},
      {"no updatedAt", {{"/updatedAt", kRemoved}}, header},
      {"updatedAt as text", {{"/updatedAt", "now"}}, header},
      {"updatedAt not finite", {{"/updatedAt", std::numeric_limits<double>::infinity()}}, header},
      {"updatedAt NaN", {{"/updatedAt", std::nan("")}}, header},
      {"isSample as text", {{"/isSample", "false"}}, header},
      {"no isSample", {{"/isSample", kRemoved}}, header},
      {"no profile", {{"/profile", kRemoved}}, profile},
      {"profile a list", {{"/profile", Json::array()}}, profile},
      {"profile null", {{"/profile", kNull}}, profile},
      {"no name", {{"/profile/name", kRemoved}}, names},
      {"mission a number", {{"/profile/mission", 1}}, names},
      {"vision null", {{"/profile/vision", kNull}}, names},
      {"onboardingDone as text", {{"/profile/onboardingDone", "yes"}}, incomplete},
      {"unknown scorecard set up", {{"/profile/scorecardsSetUp/1", "work"}}, incomplete},
      {"scorecardsSetUp not a list", {{"/profile/scorecardsSetUp", "healthy"}}, incomplete},
      {"no createdAt", {{"/profile/createdAt", kRemoved}}, incomplete},
      {"photo null", {{"/profile/photo", kNull}}, photo},
      {"photo from the web", {{"/profile/photo", "https://example.org/me.png"}}, photo},
      {"photo a number", {{"/profile/photo", 7}}, photo},
      {"photo of 400000 characters", {{"/profile/photo", photoOf(400000, "A")}}, photo},
      {"photo of 399999 characters", {{"/profile/photo", photoOf(399999, "A")}}, nullptr},
      {"photo counted in characters", {{"/profile/photo", wideButShortPhoto}}, nullptr},
      {"no photo", {{"/profile/photo", kRemoved}}, nullptr},
      {"no settings", {{"/settings", kRemoved}}, settings},
      {"settings a list", {{"/settings", Json::array()}}, settings},
      {"unknown theme", {{"/settings/theme", "blue"}}, settings},
      {"no businessTerms", {{"/settings/businessTerms", kRemoved}}, settings},
      {"macCardDismissed as text", {{"/settings/macCardDismissed", "no"}}, settings},
  });
}

// Each of the ten top-level lists is checked in the same four ways, and field maps it to the name
// used in the sentences.
TEST(CheckPlan, EveryListIsNamedWhenMissingOrHoldingANonRecord) {
  struct List {
    const char* field;
    const char* name;
  };
  // The display names differ from the field names ("measures" is "ways to know", "motivation" is
  // "keepsakes"), and the expected sentences use only the display name.
  const List lists[] = {
      {"goals", "goals"},        {"measures", "ways to know"}, {"checkIns", "check-ins"},
      {"actions", "Me Actions"}, {"meDos", "Me Dos"},          {"journal", "journal entries"},
      {"lists", "lists"},        {"motivation", "keepsakes"},  {"proposals", "proposals"},
      {"points", "points"},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.field);
    // The list's pointer, such as "/goals", from which the item path "/goals/1" is built.
    const std::string path = std::string("/") + list.field;
    const std::string name = list.name;
    // Both a removed list and one turned into an object give the same "missing" sentence: only a
    // JSON array counts as a list.
    EXPECT_EQ(checkPlan(edited(planWithOneOfEverything(), {{path, kRemoved}})),
              "The list of " + name + " is missing.");
    // An object in place of the list reads as missing, not as a list holding a non-record.
    EXPECT_EQ(checkPlan(edited(planWithOneOfEverything(), {{path, Json::object()}})),
              "The list of " + name + " is missing.");
    // The item after a good one is counted from 1.
    EXPECT_EQ(checkPlan(edited(planWithOneOfEverything(), {{path + "/1", "x"}})),
              "Item 2 in " + name + " is not a record.");
    // An empty list passes even when other lists still refer to its records (check-ins still name
    // measure m1). These rows therefore show no cross-list reference check.
    EXPECT_EQ(checkPlan(edited(planWithOneOfEverything(), {{path, Json::array()}})), std::nullopt);
  }
}

// The checker groups a goal's faults into a few sentences. The id, name and why all fall under
// "name or text", and alsoIn falls under the scorecard sentence.
TEST(CheckPlan, GoalsAndWaysToKnow) {
  const char* text = "Item 1 in goals is missing its name or text.";
  const char* scorecard = "Item 1 in goals has an unknown scorecard.";
  const char* date = "Item 1 in goals has a bad date.";
  const char* helps = "Item 1 in goals has a bad list of goals it helps.";
  const char* link = "Item 1 in goals has a bad Grovika link.";
  const char* incomplete = "Item 1 in goals is not complete.";
  const char* library = "Item 1 in goals has a bad library link.";
  // A fractional rank (1.5) passes while text does not, so rank only needs to be a number. A
  // measure's start may be absent but not null.
  expectRows({
      {"no name", {{"/goals/0/name", kRemoved}}, text},
      {"id a number", {{"/goals/0/id", 1}}, text},
      {"why null", {{"/goals/0/why", kNull}}, text},
      {"unknown scorecard", {{"/goals/0/scorecardId", "work"}}, scorecard},
      {"no alsoIn", {{"/goals/0/alsoIn", kRemoved}}, scorecard},
      {"unknown scorecard in alsoIn", {{"/goals/0/alsoIn/0", "work"}}, scorecard},
      {"third goal's end date 2025-3-01",
       {{"/goals", threeGoalsWithABadThirdDate()}},
       "Item 3 in goals has a bad date."},
      {"start date with slashes", {{"/goals/0/startDate", "2025/03/03"}}, date},
      {"no end date", {{"/goals/0/endDate", kRemoved}}, date},
      {"helps null", {{"/goals/0/helps", kNull}}, helps},
      {"helps holds a number", {{"/goals/0/helps/0", 2}}, helps},
      {"supports without names", {{"/goals/0/supports", Json{{"weId", "w1"}}}}, link},
      {"supports as text", {{"/goals/0/supports", "w1"}}, link},
      {"unknown rhythm", {{"/goals/0/rhythm", "monthly"}}, incomplete},
      {"rank as text", {{"/goals/0/rank", "1"}}, incomplete},
      {"unknown state", {{"/goals/0/state", "paused"}}, incomplete},
      {"no createdAt", {{"/goals/0/createdAt", kRemoved}}, incomplete},
      {"libraryId a number", {{"/goals/0/libraryId", 7}}, library},
      {"communityId null", {{"/goals/0/communityId", kNull}}, library},
      {"a fractional rank", {{"/goals/0/rank", 1.5}}, nullptr},

      {"measure without id",
       {{"/measures/0/id", kRemoved}},
       "Item 1 in ways to know is missing its id."},
      {"measure goalId a number",
       {{"/measures/0/goalId", 1}},
       "Item 1 in ways to know is missing its id."},
      {"unknown kind",
       {{"/measures/0/kind", "count"}},
       "Item 1 in ways to know has an unknown kind."},
      {"unknown role", {{"/measures/0/role", "be"}}, "Item 1 in ways to know has an unknown role."},
      {"no unit",
       {{"/measures/0/unit", kRemoved}},
       "Item 1 in ways to know is missing its label or unit."},
      {"period month",
       {{"/measures/0/period", "month"}},
       "Item 1 in ways to know has an unknown period."},
      {"target as text", {{"/measures/0/target", "5"}}, "Item 1 in ways to know has no target."},
      {"start null",
       {{"/measures/0/start", kNull}},
       "Item 1 in ways to know has a start that is not a number."},
      {"no start", {{"/measures/0/start", kRemoved}}, nullptr},
  });
}

// Check-ins, Me Actions, Me Dos, journal entries, lists, keepsakes and points each have one "not
// complete" sentence, whichever field is wrong.
TEST(CheckPlan, RecordsOfTheOtherLists) {
  const char* checkIn = "Item 1 in check-ins is not complete.";
  const char* action = "Item 1 in Me Actions is not complete.";
  const char* meDo = "Item 1 in Me Dos is not complete.";
  const char* entry = "Item 1 in journal entries is not complete.";
  const char* list = "Item 1 in lists is not complete.";
  const char* keepsake = "Item 1 in keepsakes is not complete.";
  // Mood runs from 1 to 5 inclusive: 0 and 6 fail while 1 and 5 pass. A mood of 4.5 also passes
  // elsewhere, so this is a range check, not an integer check.
  expectRows({
      {"check-in date in words", {{"/checkIns/0/date", "March 4"}}, checkIn},
      {"check-in value as text", {{"/checkIns/0/value", "1"}}, checkIn},
      {"check-in note null", {{"/checkIns/0/note", kNull}}, checkIn},
      {"check-in without measure", {{"/checkIns/0/measureId", kRemoved}}, checkIn},
      {"action of unknown kind", {{"/actions/0/kind", "chore"}}, action},
      {"action repeating monthly", {{"/actions/0/repeat", "monthly"}}, action},
      {"action due soon", {{"/actions/0/dueDate", "soon"}}, action},
      {"action done on a bad date", {{"/actions/0/doneDates/0", "2025-3-4"}}, action},
      {"action without done", {{"/actions/0/done", kRemoved}}, action},
      {"action without order", {{"/actions/0/order", kRemoved}}, action},
      {"action link null", {{"/actions/0/link", kNull}}, action},
      {"Me Do priority in words", {{"/meDos/0/priority", "high"}}, meDo},
      {"Me Do for an unknown scorecard", {{"/meDos/0/scorecards/0", "work"}}, meDo},
      {"Me Do doneAt null", {{"/meDos/0/doneAt", kNull}}, meDo},
      {"Me Do due tomorrow", {{"/meDos/0/due", "tomorrow"}}, meDo},
      {"Me Do ifNot a number", {{"/meDos/0/ifNot", 0}}, meDo},
      {"Me Do description null", {{"/meDos/0/description", kNull}}, meDo},
      {"mood 0", {{"/journal/0/mood", 0}}, entry},
      {"mood 6", {{"/journal/0/mood", 6}}, entry},
      {"mood as text", {{"/journal/0/mood", "3"}}, entry},
      {"mood 1", {{"/journal/0/mood", 1}}, nullptr},
      {"mood 5", {{"/journal/0/mood", 5}}, nullptr},
      {"editedAt null", {{"/journal/0/editedAt", kNull}}, entry},
      {"entry without date", {{"/journal/0/date", kRemoved}}, entry},
      {"a line that is text", {{"/lists/0/lines/0", "Apples"}}, list},
      {"a line without done", {{"/lists/0/lines/0/done", kRemoved}}, list},
      {"lines not a list", {{"/lists/0/lines", Json::object()}}, list},
      {"list without name", {{"/lists/0/name", kRemoved}}, list},
      {"keepsake of unknown kind", {{"/motivation/0/kind", "poem"}}, keepsake},
      {"keepsake link null", {{"/motivation/0/link", kNull}}, keepsake},
      {"points amount as text", {{"/points/0/amount", "5"}}, "Item 1 in points is not complete."},
      {"points without reason",
       {{"/points/0/reason", kRemoved}},
       "Item 1 in points is not complete."},
  });
}

// A proposal's choice sentences are built as "has a choice that" plus a fragment such as the "is a
// group that is not a list" that checkChange returns.
TEST(CheckPlan, ProposalsAndTheirChoices) {
  const std::string first = "/proposals/0";
  // The first option's change: the group that holds one change of every type, with the nested
  // groups at index 6.
  const std::string group = first + "/options/0/change";
  // The second option's addGoal draft, checked by its own set of "is a goal that ..." fragments.
  const std::string draft = first + "/options/1/change/draft";
  const char* text = "Item 1 in proposals is missing its text.";
  const char* incomplete = "Item 1 in proposals is not complete.";
  const char* link = "Item 1 in proposals has a bad link.";
  // With "of" at 2, "added" of 0 or 2 fails while 1 passes, so a partial record must show some
  // steps added but not all.
  const char* steps = "Item 1 in proposals has a bad count of steps.";
  const char* choices = "Item 1 in proposals has no choices.";
  const char* choice = "Item 1 in proposals has a choice that is not complete.";
  const char* type = "Item 1 in proposals has a choice that is of an unknown type.";
  const char* notList = "Item 1 in proposals has a choice that is a group that is not a list.";
  // A group with an empty list of changes. Placed one level below the deepest group, it makes a
  // fourth level.
  const Json emptyGroup = {{"type", "batch"}, {"changes", Json::array()}};
  // Options may be an empty list, but a missing options field or an object gives "no choices". A
  // draft may leave out alsoIn. Weeks must be a number from 1 to 520: 0 and 521 fail, 520 passes.
  expectRows({
      {"no title", {{first + "/title", kRemoved}}, text},
      {"key a number", {{first + "/key", 3}}, text},
      {"unknown kind", {{first + "/kind", "nudge"}}, text},
      {"kind evaluate", {{first + "/kind", "evaluate"}}, nullptr},
      {"unknown state", {{first + "/state", "open"}}, incomplete},
      {"no createdAt", {{first + "/createdAt", kRemoved}}, incomplete},
      {"goalId a number", {{first + "/goalId", 5}}, link},
      {"unknown scorecard", {{first + "/scorecardId", "work"}}, link},
      {"decidedAt null", {{first + "/decidedAt", kNull}}, link},
      {"chosenOptionId a number", {{first + "/chosenOptionId", 1}}, link},
      {"all steps added", {{first + "/partial/added", 2}}, steps},
      {"no step added", {{first + "/partial/added", 0}}, steps},
      {"partial without of", {{first + "/partial/of", kRemoved}}, steps},
      {"partial null", {{first + "/partial", kNull}}, steps},
      {"no options", {{first + "/options", kRemoved}}, choices},
      {"options a record", {{first + "/options", Json::object()}}, choices},
      {"no options to choose", {{first + "/options", Json::array()}}, nullptr},
      {"option as text", {{first + "/options/0", "o1"}}, choice},
      {"option without label", {{first + "/options/0/label", kRemoved}}, choice},
      {"option without change", {{first + "/options/0/change", kRemoved}}, type},
      {"change of unknown type", {{group + "/type", "delete"}}, type},
      {"change a number", {{group, 5}}, type},
      {"change null", {{group, kNull}}, type},
      {"action change of unknown kind",
       {{group + "/changes/0/kind", "chore"}},
       "Item 1 in proposals has a choice that is a Me Action that is not complete."},
      {"action change repeat null",
       {{group + "/changes/0/repeat", kNull}},
       "Item 1 in proposals has a choice that is a Me Action that is not complete."},
      {"date change to later",
       {{group + "/changes/1/endDate", "later"}},
       "Item 1 in proposals has a choice that is a date change that is not complete."},
      {"target change as text",
       {{group + "/changes/2/target", "4"}},
       "Item 1 in proposals has a choice that is a target change that is not complete."},
      {"Me Do change for an unknown scorecard",
       {{group + "/changes/3/scorecards/0", "work"}},
       "Item 1 in proposals has a choice that is a Me Do that is not complete."},
      {"open without route",
       {{group + "/changes/4/route", kRemoved}},
       "Item 1 in proposals has a choice that opens no screen."},
      {"group of text", {{group + "/changes", "x"}}, notList},
      {"group without changes", {{group + "/changes", kRemoved}}, notList},
      // The fixture's group is three deep already; one more level is refused.
      {"group four deep", {{group + "/changes/6/changes/0/changes/0", emptyGroup}}, notList},
      {"a change deep in the group",
       {{group + "/changes/6/changes/0/changes/0", Json{{"type", "x"}}}},
       type},

      {"goal change without draft",
       {{draft, kRemoved}},
       "Item 1 in proposals has a choice that is a goal that is not a record."},
      {"draft as text",
       {{draft, "goal"}},
       "Item 1 in proposals has a choice that is a goal that is not a record."},
      {"draft for an unknown scorecard",
       {{draft + "/scorecardId", "work"}},
       "Item 1 in proposals has a choice that is a goal that has an unknown scorecard."},
      {"draft alsoIn as text",
       {{draft + "/alsoIn", "people"}},
       "Item 1 in proposals has a choice that is a goal that has a bad list of scorecards."},
      {"draft without alsoIn", {{draft + "/alsoIn", kRemoved}}, nullptr},
      {"draft without want",
       {{draft + "/want", kRemoved}},
       "Item 1 in proposals has a choice that is a goal that is missing text."},
      {"weeks 521",
       {{draft + "/weeks", 521}},
       "Item 1 in proposals has a choice that is a goal that has a bad length."},
      {"weeks 0",
       {{draft + "/weeks", 0}},
       "Item 1 in proposals has a choice that is a goal that has a bad length."},
      {"weeks as text",
       {{draft + "/weeks", "12"}},
       "Item 1 in proposals has a choice that is a goal that has a bad length."},
      {"weeks 520", {{draft + "/weeks", 520}}, nullptr},
      {"draft rhythm monthly",
       {{draft + "/rhythm", "monthly"}},
       "Item 1 in proposals has a choice that is a goal that has an unknown check-in rhythm."},
      {"draft with no ways to know",
       {{draft + "/measures", Json::array()}},
       "Item 1 in proposals has a choice that is a goal that has no way to know."},
      {"draft measures a record",
       {{draft + "/measures", Json::object()}},
       "Item 1 in proposals has a choice that is a goal that has no way to know."},
      {"draft measure period month",
       {{draft + "/measures/0/period", "month"}},
       "Item 1 in proposals has a choice that is a goal that has a way to know that has an "
       "unknown period."},
      {"draft measure as text",
       {{draft + "/measures/0", "m"}},
       "Item 1 in proposals has a choice that is a goal that has a way to know that is not a "
       "record."},
      {"draft measure start as text",
       {{draft + "/measures/0/start", "40"}},
       "Item 1 in proposals has a choice that is a goal that has a way to know that has a start "
       "that is not a number."},
      {"first action a number",
       {{draft + "/firstAction", 1}},
       "Item 1 in proposals has a choice that is a goal that has a bad first step."},
      {"draft libraryId null",
       {{draft + "/libraryId", kNull}},
       "Item 1 in proposals has a choice that is a goal that has a bad first step."},
  });
}

// Weekly reviews, private answers, goal lines and the scorecard setups.
TEST(CheckPlan, AnswersGoalLinesAndScorecardSetups) {
  const char* reviews = "The list of weekly reviews is not a list of dates.";
  const char* lines = "The goal lines are not text.";
  const char* setupsNotRecord = "The scorecard setups are not a record.";
  const char* unknownSetup = "A scorecard setup names an unknown scorecard.";
  const char* setup = "A scorecard setup is not complete.";
  // A copy of a valid setup, so the only fault in the unknown-scorecard row is the key "work".
  const Json goodSetup = planWithOneOfEverything()["scorecards"]["money"];
  // goalLines and scorecards may be absent, but not null or of the wrong kind. A text setup under
  // the known key "people" gives the incomplete sentence, not the unknown one. Reflection answers
  // may be text or numbers, while the other answer maps take only numbers.
  expectRows({
      {"no reviewsDone", {{"/reviewsDone", kRemoved}}, reviews},
      {"a review on a bad date", {{"/reviewsDone/0", "2025-3-3"}}, reviews},
      {"no reflection", {{"/reflection", kRemoved}}, "The private answers are missing."},
      {"reflection a list", {{"/reflection", Json::array()}}, "The private answers are missing."},
      {"reflection answer true",
       {{"/reflection/r-02", true}},
       "One of the private answers is not text or a number."},
      {"reflection answer null",
       {{"/reflection/r-02", kNull}},
       "One of the private answers is not text or a number."},
      {"no goalLines", {{"/goalLines", kRemoved}}, nullptr},
      {"goalLines null", {{"/goalLines", kNull}}, lines},
      {"goalLines as text", {{"/goalLines", "x"}}, lines},
      {"a goal line a number", {{"/goalLines/long-1", 2}}, lines},
      {"no assessment", {{"/assessment", kRemoved}}, "The statement answers are missing."},
      {"statement answer as text",
       {{"/assessment/healthy-2", "5"}},
       "One of the statement answers is not a number."},
      {"no style", {{"/style", kRemoved}}, "The style answers are missing."},
      {"style answer as text",
       {{"/style/extrovert", "yes"}},
       "One of the style answers is not a number."},
      {"no personality", {{"/personality", kRemoved}}, "The personality answers are missing."},
      {"personality answer null",
       {{"/personality/open-2", kNull}},
       "One of the personality answers is not a number."},
      {"no scorecard setups", {{"/scorecards", kRemoved}}, nullptr},
      {"no setup in the record", {{"/scorecards", Json::object()}}, nullptr},
      {"setups null", {{"/scorecards", kNull}}, setupsNotRecord},
      {"setups a list", {{"/scorecards", Json::array()}}, setupsNotRecord},
      {"setup for an unknown scorecard", {{"/scorecards/work", goodSetup}}, unknownSetup},
      {"an area that is a number", {{"/scorecards/money/areas/1", 3}}, setup},
      {"setup without hue", {{"/scorecards/money/hue", kRemoved}}, setup},
      {"setup as text", {{"/scorecards/people", "x"}}, setup},
  });
}

// Each row holds two faults, and only the one the checker reaches first is reported.
TEST(CheckPlan, NamesTheFirstFaultWhenThereAreSeveral) {
  const Json goodSetup = planWithOneOfEverything()["scorecards"]["money"];
  // The later fault is listed first in several rows, so the result shows the checker's order
  // rather than the order of the edits. That order is schema, profile, settings, then the lists in
  // their fixed order, then the answers.
  expectRows({
      {"version before profile",
       {{"/schema", 2}, {"/profile", kRemoved}},
       "This plan was made by a different version of Tovrika."},
      {"profile before settings",
       {{"/profile/name", kRemoved}, {"/settings", kRemoved}},
       "The profile is missing its name, mission or vision."},
      {"settings before the lists",
       {{"/settings/theme", "blue"}, {"/goals", kRemoved}},
       "The settings are not complete."},
      {"goals before ways to know",
       {{"/measures", kRemoved}, {"/goals", kRemoved}},
       "The list of goals is missing."},
      {"a goal's text before its date",
       {{"/goals/0/endDate", "soon"}, {"/goals/0/name", kRemoved}},
       "Item 1 in goals is missing its name or text."},
      {"a bad goal before a bad way to know",
       {{"/measures/0/period", "month"}, {"/goals/0/rank", "1"}},
       "Item 1 in goals is not complete."},
      {"the lists before the answers",
       {{"/reflection", kRemoved}, {"/points/0", 1}},
       "Item 1 in points is not a record."},
      {"first choice before second",
       {{"/proposals/0/options/1/change/draft/weeks", 0},
        {"/proposals/0/options/0/change/changes/5/type", "x"}},
       "Item 1 in proposals has a choice that is of an unknown type."},
      // Every key is looked at before any setup.
      {"an unknown key before an incomplete setup",
       {{"/scorecards/money/hue", kRemoved}, {"/scorecards/work", goodSetup}},
       "A scorecard setup names an unknown scorecard."},
  });
}

// Fields the checker does not name are accepted at every level, including inside changes, drafts
// and list lines. So are the optional fields left out and a plan with every list and answer map
// empty.
TEST(CheckPlan, AcceptsWhatItDoesNotNameAndLeavesOutWhatIsOptional) {
  // The last row shows that numbers only need to be numbers: a fractional updatedAt, amount and
  // mood, and a negative priority, all pass.
  expectRows({
      {"fields a later version adds",
       {{"/laterField", Json{{"a", 1}}},
        {"/profile/pronouns", "she"},
        {"/settings/fontSize", 14},
        {"/goals/0/colour", "sea"},
        {"/measures/0/hint", kNull},
        {"/proposals/0/options/0/change/note", "x"},
        {"/proposals/0/options/1/change/draft/tags", Json::array({1})},
        {"/scorecards/money/icon", "coin"},
        {"/lists/0/lines/0/qty", 2}},
       nullptr},
      {"every optional field left out",
       {{"/profile/photo", kRemoved},
        {"/goals/0/libraryId", kRemoved},
        {"/goals/0/communityId", kRemoved},
        {"/goals/0/helps", kRemoved},
        {"/goals/0/supports", kRemoved},
        {"/measures/0/start", kRemoved},
        {"/checkIns/0/note", kRemoved},
        {"/actions/0/repeat", kRemoved},
        {"/actions/0/dueDate", kRemoved},
        {"/actions/0/link", kRemoved},
        {"/actions/0/note", kRemoved},
        {"/meDos/0/description", kRemoved},
        {"/meDos/0/start", kRemoved},
        {"/meDos/0/due", kRemoved},
        {"/meDos/0/goalId", kRemoved},
        {"/meDos/0/motivation", kRemoved},
        {"/meDos/0/ifNot", kRemoved},
        {"/meDos/0/doneAt", kRemoved},
        {"/journal/0/goalId", kRemoved},
        {"/journal/0/link", kRemoved},
        {"/journal/0/mood", kRemoved},
        {"/journal/0/editedAt", kRemoved},
        {"/motivation/0/link", kRemoved},
        {"/proposals/0/goalId", kRemoved},
        {"/proposals/0/scorecardId", kRemoved},
        {"/proposals/0/decidedAt", kRemoved},
        {"/proposals/0/chosenOptionId", kRemoved},
        {"/proposals/0/partial", kRemoved},
        {"/proposals/0/options/0/change/changes/0/repeat", kRemoved},
        {"/proposals/0/options/0/change/changes/3/goalId", kRemoved},
        {"/proposals/0/options/0/change/changes/3/motivation", kRemoved},
        {"/proposals/0/options/1/change/draft/firstAction", kRemoved},
        {"/proposals/0/options/1/change/draft/libraryId", kRemoved},
        {"/proposals/0/options/1/change/draft/communityId", kRemoved},
        {"/goalLines", kRemoved},
        {"/scorecards", kRemoved}},
       nullptr},
      {"a new, empty plan",
       {{"/goals", Json::array()},
        {"/measures", Json::array()},
        {"/checkIns", Json::array()},
        {"/actions", Json::array()},
        {"/meDos", Json::array()},
        {"/journal", Json::array()},
        {"/lists", Json::array()},
        {"/motivation", Json::array()},
        {"/proposals", Json::array()},
        {"/points", Json::array()},
        {"/reviewsDone", Json::array()},
        {"/reflection", Json::object()},
        {"/goalLines", Json::object()},
        {"/assessment", Json::object()},
        {"/style", Json::object()},
        {"/personality", Json::object()},
        {"/profile/scorecardsSetUp", Json::array()}},
       nullptr},
      {"numbers written with fractions",
       {{"/updatedAt", 1741000000000.0},
        {"/points/0/amount", 2.5},
        {"/journal/0/mood", 4.5},
        {"/meDos/0/priority", -1}},
       nullptr},
  });
}

// A present null fails every test, so nulling any value of the fixture must be refused;
// other wrong kinds of value must at least never make the checker throw.
TEST(CheckPlan, NoValueAnywhereMakesItThrowAndANullIsAlwaysRefused) {
  // Each wrong value is set into a fresh copy, so each check sees only one changed leaf.
  const Json plan = planWithOneOfEverything();
  // Eight kinds of value, covering null, empty containers, text, a negative integer, a boolean,
  // NaN and a list holding an object, so each field meets at least one kind it does not expect.
  const Json wrongKinds[] = {
      Json(nullptr), Json::array(), Json::object(),     Json("x"),
      Json(-3),      Json(true),    Json(std::nan("")), Json::array({Json::object()})};
  // flatten maps every leaf's JSON pointer to its value. Empty lists such as the innermost group's
  // changes also appear as leaves, so they are overwritten too.
  const Json leaves = plan.flatten();
  // The work is the number of leaves times eight checkPlan calls, each under a trace that names
  // the pointer.
  for (const auto& leaf : leaves.items()) {
    SCOPED_TRACE(leaf.key());
    Json::json_pointer at(leaf.key());
    for (const auto& wrong : wrongKinds) {
      Json changed = plan;
      // The pointer comes from flatten, so it always names an existing place in the plan and this
      // only replaces a value.
      changed[at] = wrong;
      std::optional<std::string> message;
      // EXPECT_NO_THROW wraps the assignment, so a throw is reported for this leaf and value, and
      // the loop goes on.
      EXPECT_NO_THROW(message = checkPlan(changed));
      // Only the null case has a required result. The other kinds just must not throw, because
      // some of them may be accepted in some fields.
      if (wrong.is_null()) {
        EXPECT_NE(message, std::nullopt);
      }
    }
  }
}

// Builds a batch change around the given list, to build nested groups in the depth test.
Json groupOf(const Json& changes) {
  return Json{{"type", "batch"}, {"changes", changes}};
}

// Depth counts from 0. An empty group is accepted at depth 2 and refused at depth 3, so from the
// one-argument call three nested levels fit and a fourth does not.
TEST(CheckPlan, GroupsNestThreeDeepAtMost) {
  Json empty = groupOf(Json::array());
  EXPECT_EQ(checkChange(empty, 2), std::nullopt);
  // Too deep a group gives the same fragment as a group whose changes are not a list.
  EXPECT_EQ(checkChange(empty, 3), "is a group that is not a list");
  // Three levels: outer group, middle group, then the empty group.
  Json three = groupOf(Json::array({groupOf(Json::array({empty}))}));
  EXPECT_EQ(checkChange(three), std::nullopt);
  // Wrapping the three levels once more makes four, which is refused.
  EXPECT_EQ(checkChange(groupOf(Json::array({three}))), "is a group that is not a list");
}

// The call takes a method name and its arguments as JSON text and returns JSON text. Checker
// sentences come back as a successful value, and only a missing argument is an error.
TEST(CheckDoor, AnswersWithTheSentenceOrNull) {
  struct Row {
    const char* name;
    Json args;
    Json answer;
  };
  // An accepted plan answers with value null. An argument that is present but null still counts as
  // given and is checked like any other non-plan, while an absent "value" key fails with ok false.
  const Row rows[] = {
      {"a number", {{"value", 5}}, {{"ok", true}, {"value", "This is not a Tovrika plan."}}},
      {"schema 2",
       {{"value", {{"schema", 2}}}},
       {{"ok", true}, {"value", "This plan was made by a different version of Tovrika."}}},
      {"a plan", {{"value", planWithOneOfEverything()}}, {{"ok", true}, {"value", nullptr}}},
      {"null is a value too",
       {{"value", nullptr}},
       {{"ok", true}, {"value", "This is not a Tovrika plan."}}},
      {"no value",
       Json::object(),
       {{"ok", false}, {"error", "The argument \"value\" is missing."}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Parsing the reply and comparing it as JSON makes the check ignore key order and spacing in
    // the returned text.
    EXPECT_EQ(Json::parse(api::call("plan.check", row.args.dump())), row.answer);
  }
}

}  // namespace
}  // namespace tovrika::plan
