/*
 * Tests the goal page's view builders, both by direct calls and through the string-named door
 * calls: link normalisation, the status line of each Me Action, the ordered Me Actions rows,
 * starter step ideas, the journal list, the connections section, and the Me Action dialog's check
 * and form. Most tests are table-driven, and each Row carries __LINE__ and a name that
 * SCOPED_TRACE prints, so a failure points at its row. valueOf returns a call's value, while
 * answerOf returns the whole answer with its ok flag. goalNamed and meAction build minimal records
 * that share the goal id "g1", so a row sets only what it varies. The last dialog test runs door
 * calls in order on a fresh plan, because each later call uses an id that an earlier call
 * returned.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "door_calls.h"
#include "goals/library/library.h"
#include "plan/records.h"
#include "support/links.h"
#include "views/goal/connections.h"
#include "views/goal/journal.h"
#include "views/goal/me_actions.h"

namespace tovrika::views::goal {
namespace {

using Json = nlohmann::json;
using testing_support::answerOf;
using testing_support::valueOf;

// Builds an active goal on the "healthy" scorecard whose want copies its name; tests that read the
// want, such as StarterIdeas, overwrite it afterwards.
plan::Goal goalNamed(std::string id, std::string name, std::string state = "active") {
  plan::Goal goal;
  goal.id = std::move(id);
  goal.scorecardId = "healthy";
  goal.name = std::move(name);
  goal.want = goal.name;
  goal.state = std::move(state);
  return goal;
}

// The id is "a-" followed by the text, so tests can predict it (for example "a-Buy shoes"). goalId
// is fixed to "g1" to match goalNamed("g1", ...), which is what lets the section builders pick
// these actions up.
plan::MeAction meAction(std::string text, std::string kind, double order = 0) {
  plan::MeAction action;
  action.id = "a-" + text;
  action.goalId = "g1";
  action.text = std::move(text);
  action.kind = std::move(kind);
  // Only habits get a repeat here; a task leaves it unset, so tests that need a weekly habit
  // override it.
  if (action.kind == "habit") action.repeat = "daily";
  action.order = order;
  return action;
}

TEST(NormaliseLink, KeepsWebAddressesAsABrowserWritesThemAndRefusesTheRest) {
  struct Row {
    int line;
    const char* name;
    const char* text;
    const char* href;  // null: refused
    const char* host;
  };
  const Row rows[] = {
      {__LINE__, "scheme added", "nhs.uk/live-well", "https://nhs.uk/live-well", "nhs.uk"},
      {__LINE__, "trimmed", "  example.org \n", "https://example.org/", "example.org"},
      {__LINE__, "www. dropped from the host only", "www.example.com/page",
       "https://www.example.com/page", "example.com"},
      {__LINE__, "http kept", "http://example.com", "http://example.com/", "example.com"},
      {__LINE__, "upper-case scheme and host", "HTTPS://WWW.Example.COM/Path",
       "https://www.example.com/Path", "example.com"},
      {__LINE__, "port kept, usual port dropped", "https://example.com:8443/x",
       "https://example.com:8443/x", "example.com"},
      {__LINE__, "usual port dropped", "http://example.com:80/", "http://example.com/",
       "example.com"},
      {__LINE__, "path, query and fragment kept in href only", "example.com/a b/./c/../d?q=1 2#top",
       "https://example.com/a%20b/d?q=1%202#top", "example.com"},
      {__LINE__, "backslashes are slashes", "https:\\\\example.com\\a", "https://example.com/a",
       "example.com"},
      {__LINE__, "user and password", "https://me:pw@example.com/", "https://me:pw@example.com/",
       "example.com"},
      {__LINE__, "numeric host", "http://0x7f.1/", "http://127.0.0.1/", "127.0.0.1"},
      {__LINE__, "percent escape in host read", "https://ex%41mple.com", "https://example.com/",
       "example.com"},
      {__LINE__, "empty", "   ", nullptr, nullptr},
      {__LINE__, "localhost has no dot", "localhost", nullptr, nullptr},
      {__LINE__, "localhost with a port reads as a scheme", "localhost:3000", nullptr, nullptr},
      {__LINE__, "ftp refused", "ftp://example.com/file", nullptr, nullptr},
      {__LINE__, "mailto refused", "mailto:me@example.com", nullptr, nullptr},
      {__LINE__, "space in host", "exa mple.com", nullptr, nullptr},
      {__LINE__, "forbidden character in host", "https://exa<mple.com", nullptr, nullptr},
      {__LINE__, "port too large", "https://example.com:70000", nullptr, nullptr},
      {__LINE__, "port not a number", "https://example.com:8o/", nullptr, nullptr},
      {__LINE__, "empty host", "https:///", nullptr, nullptr},
      {__LINE__, "empty host after user", "https://me@/x", nullptr, nullptr},
      {__LINE__, "host ends in a number that is no address", "https://example.123", nullptr,
       nullptr},
      {__LINE__, "IPv4 part too large", "http://1.2.3.256/", nullptr, nullptr},
      {__LINE__, "junk", "not a link", nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line << ": " << row.name);
    const auto link = links::normaliseLink(row.text);
    // ASSERT rather than EXPECT, so a wrongly refused or accepted row stops before link is
    // dereferenced.
    ASSERT_EQ(link.has_value(), row.href != nullptr);
    if (link) {
      EXPECT_EQ(link->href, row.href);
      EXPECT_EQ(link->host, row.host);
    }
  }
  // The same normaliser reached as the links.normalise door call: an accepted link comes back as
  // an object with href and host, and a refused one as JSON null.
  EXPECT_EQ(valueOf("links.normalise", {{"text", "Example.com"}}),
            (Json{{"href", "https://example.com/"}, {"host", "example.com"}}));
  EXPECT_EQ(valueOf("links.normalise", {{"text", "localhost"}}), nullptr);
}

TEST(ActionLine, SaysHowOftenOrWhenAndWhetherItIsDoneNow) {
  // Thursday; this week runs from Monday 2025-03-03 to Sunday 2025-03-09.
  const std::string today = "2025-03-06";
  struct Row {
    int line;
    const char* name;
    plan::MeAction action;
    const char* expected;
    bool checked;
  };
  // Overrides the daily repeat that meAction gives every habit, so the table can set weekly as
  // well.
  auto habit = [](const char* repeat, plan::List<plan::Text> doneDates) {
    plan::MeAction action = meAction("Stretch", "habit");
    action.repeat = repeat;
    action.doneDates = std::move(doneDates);
    return action;
  };
  auto task = [](std::optional<std::string> due, bool done, plan::List<plan::Text> doneDates) {
    plan::MeAction action = meAction("Book a check-up", "task");
    action.dueDate = std::move(due);
    action.done = done;
    action.doneDates = std::move(doneDates);
    return action;
  };
  // Edge cases traced against today 2025-03-06: a weekly habit done 2025-03-02 belongs to the
  // previous week and shows no "Done today", while one done Monday 2025-03-03 does. A done task
  // reports the date from doneDates (Mar 4), not its due date. A task due 2025-03-13 is seven days
  // out, so it shows the date instead of a relative word.
  const Row rows[] = {
      {__LINE__, "daily habit", habit("daily", {"2025-03-05"}), "Every day", false},
      {__LINE__, "daily habit done today", habit("daily", {today}), "Every day. Done today", true},
      {__LINE__, "weekly habit", habit("weekly", {"2025-03-02"}), "Every week", false},
      {__LINE__, "weekly habit done Monday", habit("weekly", {"2025-03-03"}),
       "Every week. Done today", true},
      {__LINE__, "task done", task("2025-03-01", true, {"2025-03-04"}), "Done Mar 4", true},
      {__LINE__, "task done without a date", task(std::nullopt, true, {}), "Done", true},
      {__LINE__, "due today", task(today, false, {}), "Due today", false},
      {__LINE__, "due tomorrow", task("2025-03-07", false, {}), "Due tomorrow", false},
      {__LINE__, "due yesterday", task("2025-03-05", false, {}), "Due yesterday", false},
      {__LINE__, "due in a week", task("2025-03-13", false, {}), "Due Mar 13", false},
      {__LINE__, "one time", task(std::nullopt, false, {}), "One time", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line << ": " << row.name);
    // Checks that actionLine and the row built by meActionsJson give the same line, and reads the
    // checkbox state only from the JSON row.
    EXPECT_EQ(actionLine(row.action, today), row.expected);
    plan::Plan plan;
    plan.actions = {row.action};
    // A one-action plan makes the action row 0; the goal id g1 matches the id meAction sets.
    const Json rowJson = meActionsJson(plan, goalNamed("g1", "Feel fit"), today)["rows"][0];
    EXPECT_EQ(rowJson["checked"], row.checked);
    EXPECT_EQ(rowJson["line"], row.expected);
  }
  // Done on Monday, the weekly habit stays done for the rest of that week and not beyond.
  const plan::MeAction monday = habit("weekly", {"2025-03-03"});
  // 2025-03-09 is the Sunday that closes the week of the Monday completion, and 2025-03-10 opens
  // the next week, so the habit is no longer done there.
  EXPECT_EQ(actionLine(monday, "2025-03-09"), "Every week. Done today");
  EXPECT_EQ(actionLine(monday, "2025-03-10"), "Every week");
}

// Rows sort by order, then by createdAt: "Plan the route" (order -1) comes first, and "Buy shoes"
// (createdAt 10) comes before "Walk at lunch" (createdAt 20), although the plan lists them the
// other way round. The g2 action is left out despite having the lowest order.
TEST(MeActionsSection, RowsInOrderWithTheirNamesNotesAndLinks) {
  plan::Plan plan;
  plan::MeAction late = meAction("Walk at lunch", "habit", 0);
  late.createdAt = 20;
  plan::MeAction early = meAction("Buy shoes", "task", 0);
  early.createdAt = 10;
  early.done = true;
  early.link = "www.shoes.example.com/trail";
  early.note = "Half size up";
  plan::MeAction first = meAction("Plan the route", "task", -1);
  first.link = "not a link";
  plan::MeAction elsewhere = meAction("Someone else's", "task", -5);
  elsewhere.goalId = "g2";
  plan.actions = {late, early, first, elsewhere};

  const Json rows = meActionsJson(plan, goalNamed("g1", "Feel fit"), "2025-03-06")["rows"];
  // Three rows, because only actions whose goalId matches the goal are shown.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]["text"], "Plan the route");
  EXPECT_EQ(rows[0]["link"], nullptr) << "a stored link that does not normalise is not shown";
  EXPECT_EQ(
      rows[1],
      (Json{{"id", "a-Buy shoes"},
            {"text", "Buy shoes"},
            {"kind", "task"},
            {"checked", true},
            {"checkName", "Buy shoes: done"},
            {"editName", "Edit Buy shoes"},
            {"line", "Done"},
            {"note", "Half size up"},
            {"link",
             {{"href", "https://www.shoes.example.com/trail"}, {"host", "shoes.example.com"}}},
            {"struck", true}}));
  // A habit's checkbox name refers to today, since its done state resets each period, and an
  // undone habit is not struck.
  EXPECT_EQ(rows[2]["checkName"], "Walk at lunch: done today");
  EXPECT_EQ(rows[2]["struck"], false);
}

// Ideas come from the library goal's tags in order, or, without a library goal, from topics read
// in the goal's name and want. Steps whose text matches an existing action, ignoring case and
// surrounding spaces, are left out. The third row expects six ideas, three walking steps followed
// by three bedtime steps.
TEST(StarterIdeas, TopicStepsLeavingOutWhatTheGoalHasAndRepeats) {
  struct Row {
    int line;
    const char* name;
    const char* libraryId;  // null: the goal's own words
    const char* goalName;
    const char* want;
    std::vector<std::string> actions;
    std::vector<std::string> ideas;
  };
  const Row rows[] = {
      {__LINE__,
       "library goal, one step taken (any case and spaces)",
       "h-move-4-days",
       "Get regular exercise",
       "",
       {"  put my walking shoes by the FRONT door "},
       {"Take a 10 minute walk after lunch", "Take the stairs once today"}},
      {__LINE__,
       "library tags in order, a step of the second tag taken",
       "h-evening-screens",
       "Less evening screen time",
       "",
       {"Dim the lights an hour before bed"},
       {"Turn off notifications I do not need", "Set a daily time limit on one app",
        "Leave my phone in another room during dinner", "Set a phone alarm for bedtime",
        "Charge my phone outside the bedroom"}},
      {__LINE__,
       "no library goal: topics read from the name and want, first six",
       nullptr,
       "Sleep eight hours",
       "Walk every day and cut my screen time",
       {},
       {"Take a 10 minute walk after lunch", "Put my walking shoes by the front door",
        "Take the stairs once today", "Set a phone alarm for bedtime",
        "Dim the lights an hour before bed", "Charge my phone outside the bedroom"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line << ": " << row.name);
    plan::Plan plan;
    plan::Goal goal = goalNamed("g1", row.goalName);
    goal.want = row.want;
    // Without a libraryId the goal keeps no library link, so starterIdeas has to read topics from
    // the words.
    if (row.libraryId) goal.libraryId = row.libraryId;
    // Every action is attached to g1 through meAction, so each one counts against the goal's
    // ideas.
    for (const auto& text : row.actions) plan.actions.push_back(meAction(text, "task"));
    const auto ideas = starterIdeas(plan, goal);
    EXPECT_EQ(ideas, row.ideas);
  }
}

// Entries sort by date newest first, then by createdAt newest first among entries on the same
// date. Traced: j4 (03-06, 2), then j2 (03-06, 1), then j3 (03-05), then j1 (03-04). j5 belongs to
// g2 and is dropped.
TEST(JournalSection, NewestDateFirstThenNewestWrittenWithMoodWords) {
  plan::Plan plan;
  auto entry = [](std::string id, std::string date, double createdAt, std::optional<double> mood,
                  std::string goalId = "g1") {
    plan::JournalEntry made;
    made.id = std::move(id);
    made.date = std::move(date);
    made.text = "Entry " + made.id;
    made.goalId = std::move(goalId);
    made.createdAt = createdAt;
    made.mood = mood;
    return made;
  };
  plan.journal = {entry("j1", "2025-03-04", 5, 3), entry("j2", "2025-03-06", 1, std::nullopt),
                  entry("j3", "2025-03-05", 9, 1), entry("j4", "2025-03-06", 2, 5),
                  entry("j5", "2025-03-06", 9, 4, "g2")};
  // Only j1 has a link; it is stored unnormalised and the view reports its host.
  plan.journal[0].link = "example.com/diary";
  const Json entries = journalJson(plan, goalNamed("g1", "Feel fit"), "2025-03-06")["entries"];
  ASSERT_EQ(entries.size(), 4u);
  std::vector<std::string> order;
  for (const auto& e : entries) order.push_back(e["id"]);
  EXPECT_EQ(order, (std::vector<std::string>{"j4", "j2", "j3", "j1"}));
  // Day labels are relative to the today argument: 03-06 is "Today", 03-05 "Yesterday", and older
  // dates use the short month form.
  EXPECT_EQ(entries[0]["day"], "Today");
  // Mood 5 maps to the "great" level with its word, title and felt text. Mood 1 maps to "off" with
  // "Felt rough", mood 3 gives the title "Mood: Okay", and a missing mood gives null.
  EXPECT_EQ(entries[0]["mood"], (Json{{"level", "great"},
                                      {"word", "Great"},
                                      {"title", "Mood: Great"},
                                      {"felt", "Felt great"}}));
  EXPECT_EQ(entries[1]["mood"], nullptr);
  EXPECT_EQ(entries[2]["day"], "Yesterday");
  EXPECT_EQ(entries[2]["mood"]["level"], "off");
  EXPECT_EQ(entries[2]["mood"]["felt"], "Felt rough");
  EXPECT_EQ(entries[3]["day"], "Mar 4");
  EXPECT_EQ(entries[3]["mood"]["title"], "Mood: Okay");
  EXPECT_EQ(entries[3]["link"]["host"], "example.com");
}

// g1 is the goal under test. sleep and the done goal both list g1 in helps, and read sits on a
// different scorecard. Each row puts a different mix of these goals in the plan.
TEST(ConnectionsSection, EachStateSaysWhatItCanDraw) {
  plan::Goal later = goalNamed("g1", "Run a 10k", "later");
  plan::Goal sleep = goalNamed("g2", "Sleep eight hours");
  sleep.helps = plan::List<plan::Text>{"g1"};
  plan::Goal read = goalNamed("g3", "Read more");
  read.scorecardId = "better";
  plan::Goal done = goalNamed("g4", "Old goal", "done");
  done.helps = plan::List<plan::Text>{"g1"};

  struct Row {
    int line;
    const char* name;
    std::vector<plan::Goal> goals;
    Json message;
    Json chips;
    Json helpedBy;
  };
  // An active copy of g1 that already helps g3, so the chip for g3 starts pressed.
  plan::Goal active = later;
  active.state = "active";
  active.helps = plan::List<plan::Text>{"g3"};
  // Only g2 appears as helping g1; the done goal g4 also lists g1 but is left out.
  const Json helpedBySleep =
      Json::array({{{"id", "g2"}, {"scorecardId", "healthy"}, {"name", "Sleep eight hours"}}});
  // Third row: chips list the other active goals in plan order (g3, then g2) and leave out the
  // done goal. "next" is the helps list a press would produce: pressing g3 removes it, giving an
  // empty list, and pressing g2 appends it, giving ["g3", "g2"].
  const Row rows[] = {
      {__LINE__,
       "later goal: the make-active line, and still helped by",
       {later, sleep, done},
       "Make this goal active to draw its arrows.",
       Json::array(),
       helpedBySleep},
      {__LINE__,
       "the only active goal",
       {active, done},
       "Add another goal to draw an arrow.",
       Json::array(),
       Json::array()},
      {__LINE__,
       "chips for the other active goals in plan order",
       {read, active, sleep, done},
       nullptr,
       Json::array({{{"id", "g3"},
                     {"scorecardId", "better"},
                     {"name", "Read more"},
                     {"pressed", true},
                     {"next", Json::array()}},
                    {{"id", "g2"},
                     {"scorecardId", "healthy"},
                     {"name", "Sleep eight hours"},
                     {"pressed", false},
                     {"next", {"g3", "g2"}}}}),
       helpedBySleep},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line << ": " << row.name);
    plan::Plan plan;
    plan.goals = row.goals;
    // Looks up g1 inside the copied plan so the goal passed in is the plan's own element. Every
    // row must contain g1, or this dereferences end().
    const plan::Goal& goal = *std::find_if(plan.goals.begin(), plan.goals.end(),
                                           [](const plan::Goal& g) { return g.id == "g1"; });
    const Json answer = connectionsJson(plan, goal);
    EXPECT_EQ(answer["message"], row.message);
    EXPECT_EQ(answer["helps"], row.chips);
    EXPECT_EQ(answer["helpedBy"], row.helpedBy);
    // The chips label names the goal in every state, even where no chips are drawn.
    EXPECT_EQ(answer["chipsLabel"], "Goals that Run a 10k helps");
    EXPECT_EQ(answer["supports"], nullptr);
  }
  plan::Plan plan;
  // Only the two name fields of GoalSupports come out in the view, as weName ("Book club") and
  // goalName ("Finish the book").
  later.supports = plan::GoalSupports{"w1", "wg1", "Book club", "Finish the book", nullptr};
  plan.goals = {later};
  EXPECT_EQ(connectionsJson(plan, later)["supports"],
            (Json{{"weName", "Book club"}, {"goalName", "Finish the book"}}));
}

TEST(MeActionDialog, ProblemsStopASaveAndTheRecordKeepsOnlyWhatItsKindUses) {
  // Starts from a full default field set and overwrites only the keys given, using json update, so
  // each row states just what it changes.
  auto fields = [](Json changes) {
    Json all = {{"text", "Stretch"}, {"kind", "task"}, {"repeat", "daily"},
                {"dueDate", ""},     {"link", ""},     {"note", ""}};
    all.update(changes);
    return all;
  };
  const char* textProblem =
      "Say what the step is, like \"Lay out workout clothes the night before\".";
  const char* linkProblem =
      "That does not look like a web address. Try one like https://example.com/page, or leave it "
      "empty.";
  struct Row {
    int line;
    const char* name;
    Json fields;
    Json problems;
    Json record;
  };
  // No problems means both problem entries are null; the keys are present, not missing.
  const Json fine = {{"text", nullptr}, {"link", nullptr}};
  const Row rows[] = {
      {__LINE__,
       "empty text",
       fields({{"text", "   "}}),
       {{"text", textProblem}, {"link", nullptr}},
       nullptr},
      {__LINE__,
       "bad link",
       fields({{"link", "localhost"}}),
       {{"text", nullptr}, {"link", linkProblem}},
       nullptr},
      {__LINE__,
       "both",
       fields({{"text", ""}, {"link", "ftp://example.com"}}),
       {{"text", textProblem}, {"link", linkProblem}},
       nullptr},
      {__LINE__,
       "habit keeps its repeat, not a due date",
       fields({{"text", "  Stretch  "},
               {"kind", "habit"},
               {"repeat", "weekly"},
               {"dueDate", "2025-03-09"},
               {"link", " youtube.com/stretch "},
               {"note", "  "}}),
       fine,
       {{"text", "Stretch"},
        {"kind", "habit"},
        {"repeat", "weekly"},
        {"dueDate", nullptr},
        {"link", "https://youtube.com/stretch"},
        {"note", nullptr}}},
      {__LINE__,
       "task keeps its due date, not a repeat",
       fields({{"repeat", "weekly"}, {"dueDate", "2025-03-09"}, {"note", " Before work "}}),
       fine,
       {{"text", "Stretch"},
        {"kind", "task"},
        {"repeat", nullptr},
        {"dueDate", "2025-03-09"},
        {"link", nullptr},
        {"note", "Before work"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line << ": " << row.name);
    // The check answers with problems for display and a record for saving, together in one value.
    const Json answer = valueOf("goalActions.check", {{"fields", row.fields}});
    EXPECT_EQ(answer["problems"], row.problems);
    EXPECT_EQ(answer["record"], row.record);
  }
  // An unknown kind or a due date that is not a date is an error answer with ok false, not a
  // problem shown in the dialog.
  EXPECT_EQ(answerOf("goalActions.check", {{"fields", fields({{"kind", "chore"}})}})["ok"], false);
  EXPECT_EQ(answerOf("goalActions.check", {{"fields", fields({{"dueDate", "soon"}})}})["ok"],
            false);
}

TEST(MeActionDialog, StartsFromTheActionOrEmptyWithIdeasOnlyWhenAdding) {
  // A fresh plan has to be put before the dispatches below, which add to it.
  Json plan = valueOf("plan.new");
  ASSERT_TRUE(answerOf("plan.put", {{"plan", plan}})["ok"]);
  const Json draft = valueOf("goals.libraryDraft", {{"id", "h-move-4-days"}});
  // addGoalFromDraft returns the stored goal under "result"; its generated id is needed for every
  // later call.
  const Json goal = valueOf("plan.dispatch",
                            {{"name", "addGoalFromDraft"}, {"args", {{"draft", draft}}}})["result"];
  const std::string goalId = goal["id"];
  // Adds the walking-shoes habit so the adding form's ideas can be checked to leave it out.
  const Json added = valueOf(
      "plan.dispatch",
      {{"name", "addAction"},
       {"args",
        {{"goalId", goalId},
         {"fields",
          {{"text", "Put my walking shoes by the front door"}, {"kind", "habit"}}}}}})["result"];

  // The adding form starts empty, as a task with a daily repeat ready in case the kind is
  // switched. Its subtitle is the goal's name, and its ideas are the library steps minus the one
  // already added.
  const Json adding = valueOf("goalActions.form", {{"goalId", goalId}});
  EXPECT_EQ(adding["title"], "Add a Me Action");
  EXPECT_EQ(adding["subtitle"], "Get regular exercise");
  EXPECT_EQ(adding["fields"], (Json{{"text", ""},
                                    {"kind", "task"},
                                    {"repeat", "daily"},
                                    {"dueDate", ""},
                                    {"link", ""},
                                    {"note", ""}}));
  EXPECT_EQ(adding["ideas"],
            (Json{"Take a 10 minute walk after lunch", "Take the stairs once today"}));

  // Editing fills the fields from the stored action and offers no ideas.
  const Json editing = valueOf("goalActions.form", {{"goalId", goalId}, {"actionId", added["id"]}});
  EXPECT_EQ(editing["title"], "Edit Me Action");
  EXPECT_EQ(editing["fields"]["text"], "Put my walking shoes by the front door");
  EXPECT_EQ(editing["fields"]["kind"], "habit");
  EXPECT_EQ(editing["ideas"], Json::array());
  // An unknown action id or goal id gives null, not an empty form.
  EXPECT_EQ(valueOf("goalActions.form", {{"goalId", goalId}, {"actionId", "a-gone"}}), nullptr);
  EXPECT_EQ(valueOf("goalActions.form", {{"goalId", "g-gone"}}), nullptr);
}

}  // namespace
}  // namespace tovrika::views::goal
