/*
 * Checks the built-in goal library and the lookups around it. The tests cover the table of library
 * goals and each goal's measures and topic tags, the per-topic starter steps, the conversion of a
 * library goal into a plan draft, name normalisation, and how a plan goal is matched back to a
 * library entry. Most tests walk every entry from libraryGoals(), so each rule holds for the whole
 * table and not just a sample. The rest pin a few entries word for word against hand-written JSON.
 */
#include <gtest/gtest.h>

#include <set>

#include "goals/library/library.h"
#include "plan/check.h"
#include "plan/scorecards.h"
#include "scoring/target.h"

namespace tovrika::goals {
namespace {

using plan::Json;

TEST(Library, HoldsFourteenGoalsPerScorecardInScorecardOrder) {
  const auto& goals = libraryGoals();
  // There are four scorecards with 14 goals each, so the table holds 56 entries.
  ASSERT_EQ(goals.size(), 56u);
  const char* const order[] = {"healthy", "people", "money", "better"};
  const char letters[] = {'h', 'p', 'm', 'b'};
  std::set<std::string> ids;
  for (std::size_t i = 0; i < goals.size(); ++i) {
    const LibraryGoal& goal = goals[i];
    SCOPED_TRACE(goal.id);
    // Integer division groups positions by scorecard. Positions 0 to 13 give 0, which is healthy.
    // Position 22 gives 1, which is people, and the sample row at position 22 is a people goal.
    EXPECT_EQ(goal.scorecardId, order[i / 14]);
    EXPECT_EQ(goal.id[0], letters[i / 14]);
    EXPECT_EQ(goal.id[1], '-');
    // std::set::insert reports false in .second when the id is already present, so any duplicate
    // id fails here.
    EXPECT_TRUE(ids.insert(goal.id).second) << "repeated id";
    const auto* home = plan::builtInScorecard(goal.scorecardId);
    ASSERT_NE(home, nullptr);
    // A goal's area must be one of the areas listed by its own scorecard, not just any known area.
    EXPECT_NE(std::find(home->areas.begin(), home->areas.end(), goal.area), home->areas.end());
    EXPECT_EQ(goal.want.back(), '.');
    EXPECT_TRUE(goal.rhythm == "daily" || goal.rhythm == "twiceWeekly" || goal.rhythm == "weekly");
    EXPECT_GT(goal.weeks, 0);
    EXPECT_FALSE(goal.firstAction.empty());
  }
}

TEST(Library, EveryMeasureCanBeScoredAndTheFirstIsEffort) {
  for (const LibraryGoal& goal : libraryGoals()) {
    SCOPED_TRACE(goal.id);
    // Each goal has one or two measures, and the first is always the effort measure with role
    // "do". A second measure, when present, is a result such as "get" in the samples.
    ASSERT_GE(goal.measures.size(), 1u);
    ASSERT_LE(goal.measures.size(), 2u);
    EXPECT_EQ(goal.measures[0].role, "do");
    for (const plan::DraftMeasure& measure : goal.measures) {
      SCOPED_TRACE(measure.label);
      // isTargetComplete must accept every measure, so no library measure lacks the fields scoring
      // needs.
      EXPECT_TRUE(scoring::isTargetComplete(measure));
    }
  }
}

TEST(Library, EveryTagIsAKnownTopic) {
  for (const LibraryGoal& goal : libraryGoals()) {
    SCOPED_TRACE(goal.id);
    ASSERT_GE(goal.tags.size(), 1u);
    ASSERT_LE(goal.tags.size(), 2u);
    // Every tag must resolve through topic(), so a misspelled tag fails here.
    for (const auto& tag : goal.tags) EXPECT_NE(topic(tag), nullptr) << tag;
  }
}

TEST(Library, SixGoalsAlsoCountElsewhere) {
  // Pairs are collected in library order, and EXPECT_EQ on vectors compares order as well as
  // content. The expected list must therefore follow table order, and a goal with two alsoIn
  // entries would add two pairs.
  std::vector<std::pair<std::string, std::string>> found;
  for (const LibraryGoal& goal : libraryGoals()) {
    for (const auto& other : goal.alsoIn) found.emplace_back(goal.id, other);
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"h-cook-at-home", "money"},        {"p-walk-with-a-friend", "healthy"},
      {"p-volunteer-weekly", "better"},   {"m-grow-earning-skills", "better"},
      {"m-give-weekly", "people"},        {"b-finish-on-time", "healthy"},
  };
  EXPECT_EQ(found, expected);
}

// Written out by hand from the library's own words, so a slip in the compiled tables shows.
TEST(Library, SampleGoalsMatchTheirWordsExactly) {
  // position is a zero-based index into libraryGoals(), so 1 is the second healthy goal.
  struct Row {
    std::size_t position;
    const char* expected;
  };
  const Row rows[] = {
      {1, R"({"id":"h-walk-daily-steps","name":"Walk more each day","scorecardId":"healthy",
        "area":"My Body","weeks":6,"rhythm":"daily","tags":["movement","outdoors"],
        "want":"Walk 7,000 steps a day.",
        "why":"Walking clears my head and keeps me feeling young.",
        "measures":[{"kind":"howMuch","role":"do","label":"Steps per day","unit":"steps",
                     "period":"day","target":7000},
                    {"kind":"moveNumber","role":"get","label":"Minutes I can walk without a rest",
                     "unit":"minutes","period":"week","target":40,"start":15}],
        "firstAction":"Check how many steps I take on a normal day"})"},
      {7, R"({"id":"h-evening-screens","name":"Less evening screen time","scorecardId":"healthy",
        "area":"My Mind","weeks":4,"rhythm":"daily","tags":["screens","sleep"],
        "want":"Keep my screen time after dinner under 60 minutes a night.",
        "why":"I want my evenings back for rest and real life.",
        "measures":[{"kind":"stayUnder","role":"do","label":"Screen minutes after dinner",
                     "unit":"minutes","period":"day","target":60}],
        "firstAction":"Move my phone charger out of the bedroom"})"},
      {22, R"({"id":"p-meet-new-people","name":"Make new friends","scorecardId":"people",
        "area":"Friends","weeks":12,"rhythm":"weekly","tags":["friends","community"],
        "want":"Go to one group activity a week where I can meet new people.",
        "why":"I would love a few more people to call on a Saturday.",
        "measures":[{"kind":"howOften","role":"do","label":"Group activities I went to",
                     "unit":"activities","period":"week","target":1},
                    {"kind":"moveNumber","role":"get","label":"New people I know by name",
                     "unit":"people","period":"week","target":5,"start":0}],
        "firstAction":"Find one class, club or meetup happening this week"})"},
      {36, R"({"id":"m-give-weekly","name":"Give to a cause","scorecardId":"money",
        "alsoIn":["people"],"area":"Spend","weeks":12,"rhythm":"weekly","tags":["giving"],
        "want":"Set aside 10 dollars a week to give to a cause I care about.",
        "why":"Giving reminds me that I have enough to share.",
        "measures":[{"kind":"howMuch","role":"do","label":"Dollars set aside to give",
                     "unit":"dollars","period":"week","target":10}],
        "firstAction":"Choose one cause or group I want to support"})"},
      {39, R"({"id":"m-pay-down-a-debt","name":"Pay down a debt","scorecardId":"money",
        "area":"Save","weeks":12,"rhythm":"weekly","tags":["debt"],
        "want":"Pay 25 extra dollars a week toward one debt.",
        "why":"I want to owe a little less every month.",
        "measures":[{"kind":"howMuch","role":"do","label":"Extra dollars paid","unit":"dollars",
                     "period":"week","target":25},
                    {"kind":"moveNumber","role":"get","label":"Balance I owe","unit":"dollars",
                     "period":"week","target":700,"start":1000}],
        "firstAction":"Write down each debt and what I owe on it"})"},
      {53, R"({"id":"b-weekly-look-back","name":"Reflect every week","scorecardId":"better",
        "area":"Purpose","weeks":8,"rhythm":"weekly","tags":["purpose","habits"],
        "want":
        "Spend 15 minutes every weekend looking back on my week and choosing one thing to change.",
        "why":"I do not want the weeks to blur together.",
        "measures":[{"kind":"howOften","role":"do","label":"Weekly look-backs done",
                     "unit":"times","period":"week","target":1},
                    {"kind":"howItFeels","role":"get",
                     "label":"How well my week matched what matters to me","unit":"rating",
                     "period":"week","target":80}],
        "firstAction":"Pick a day and time for my weekly look-back"})"},
  };
  for (const Row& row : rows) {
    // Both sides are compared as parsed values, so the line breaks and indentation inside the raw
    // strings do not matter.
    const Json expected = Json::parse(row.expected);
    SCOPED_TRACE(expected["id"].get<std::string>());
    ASSERT_LT(row.position, libraryGoals().size());
    EXPECT_EQ(toJson(libraryGoals()[row.position]), expected);
    // Lookup by id must return the address of the same table entry, not an equal copy.
    const LibraryGoal* byId = libraryGoal(expected["id"].get<std::string>());
    EXPECT_EQ(byId, &libraryGoals()[row.position]);
  }
  // An unknown id gives nullptr.
  EXPECT_EQ(libraryGoal("h-nothing-like-this"), nullptr);
}

TEST(StarterSteps, EveryScorecardWalksItsOwnTopicsInOrder) {
  // Each row lists a scorecard's topic tags in the order scorecardTopics must return them. The
  // rows hold 9, 8, 8 and 8 tags, 33 in all.
  const std::pair<const char*, std::vector<std::string>> rows[] = {
      {"healthy",
       {"movement", "strength", "sleep", "stress", "food", "water", "checkups", "outdoors",
        "screens"}},
      {"people",
       {"family", "partner", "friends", "listening", "community", "gratitude", "boundaries",
        "reachout"}},
      {"money",
       {"budget", "saving", "debt", "spending", "income", "giving", "planning", "awareness"}},
      {"better",
       {"learning", "reading", "skills", "career", "focus", "purpose", "creativity", "habits"}},
  };
  std::size_t total = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    EXPECT_EQ(scorecardTopics(row.first), row.second);
    for (const auto& tag : row.second) {
      ASSERT_NE(topic(tag), nullptr) << tag;
      // Every topic points back to the scorecard that lists it.
      EXPECT_EQ(topic(tag)->scorecardId, row.first);
      ASSERT_NE(starterSteps(tag), nullptr);
      for (const auto& step : *starterSteps(tag)) EXPECT_FALSE(step.empty()) << tag;
    }
    total += row.second.size();
  }
  // The total must equal topics().size(). Any topic that belongs to none of the four scorecards
  // would make the counts differ.
  EXPECT_EQ(topics().size(), total);
  // An unknown scorecard gives an empty list rather than an error.
  EXPECT_TRUE(scorecardTopics("elsewhere").empty());
}

TEST(StarterSteps, SampleTopicsMatchTheirWordsExactly) {
  struct Row {
    const char* tag;
    const char* label;
    StarterSteps steps;
  };
  const Row rows[] = {
      {"movement", "Moving my body",
       {"Take a 10 minute walk after lunch", "Put my walking shoes by the front door",
        "Take the stairs once today"}},
      {"reachout", "Reaching out",
       {"Call someone I have not talked to in a while",
        "Send a thinking-of-you message to one person",
        "Write down five people I want to stay close to"}},
      {"budget", "Budgeting",
       {"List my regular monthly bills", "Set a weekly limit for one kind of spending",
        "Compare last month's spending to my plan"}},
      {"habits", "Daily routines",
       {"Tie a new habit to something I already do each day",
        "Mark each day I keep my habit on a calendar", "Set out what I need the night before"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tag);
    ASSERT_NE(starterSteps(row.tag), nullptr);
    EXPECT_EQ(*starterSteps(row.tag), row.steps);
    EXPECT_EQ(topic(row.tag)->label, row.label);
  }
  // Lookup is case-sensitive: "Movement" does not find "movement", and the empty tag finds
  // nothing.
  EXPECT_EQ(starterSteps("Movement"), nullptr) << "tags are matched exactly";
  EXPECT_EQ(starterSteps(""), nullptr);
}

TEST(LibraryDraft, IsLinkedLeavesTheTagsBehindAndIsAcceptedAsADraft) {
  for (const LibraryGoal& goal : libraryGoals()) {
    SCOPED_TRACE(goal.id);
    // A draft carries its library link as libraryId. alsoIn becomes an optional value that is set
    // only when the library goal has entries.
    plan::GoalDraft draft = libraryDraft(goal);
    EXPECT_EQ(draft.libraryId, goal.id);
    EXPECT_EQ(draft.alsoIn.has_value(), !goal.alsoIn.empty());
    EXPECT_EQ(draft.measures, goal.measures);
    EXPECT_EQ(draft.firstAction, goal.firstAction);
    Json json = plan::toJson(draft);
    // The draft's JSON has no tags or id field, and checkGoalDraft returns nullopt for it, meaning
    // no error is reported for any library draft.
    EXPECT_FALSE(json.contains("tags"));
    EXPECT_FALSE(json.contains("id"));
    EXPECT_EQ(plan::checkGoalDraft(json), std::nullopt);
  }
}

TEST(Library, NamesMatchOnceNormalised) {
  struct Row {
    // Each row records its own __LINE__, so a failure trace points at the row that failed.
    int line;
    const char* name;
    const char* normalised;
  };
  // These rows show the rules. Text is lowercased, runs of spaces, tabs and no-break spaces
  // collapse to one space, and the ends are trimmed. A trailing run of '!' and '.' is dropped, so
  // "day!!." becomes "day". Inner punctuation stays, and '?' is not stripped, so "Stop...?" keeps
  // its dots.
  const Row rows[] = {
      {__LINE__, "Read every day", "read every day"},
      {__LINE__, "  READ   every\tday!!. ", "read every day"},
      {__LINE__, "Read\xC2\xA0\xC2\xA0" "every day", "read every day"},  // no-break spaces
      {__LINE__, "Wow! Done.", "wow! done"},
      {__LINE__, "Stop...?", "stop...?"},
      {__LINE__, "!!!", ""},
      {__LINE__, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    EXPECT_EQ(normalisedName(row.name), row.normalised);
  }
  // The name is normalised before matching, so spacing, case and the trailing '!' do not stop the
  // match.
  ASSERT_NE(libraryGoalNamed(" read EVERY day! "), nullptr);
  EXPECT_EQ(libraryGoalNamed(" read EVERY day! ")->id, "b-read-every-day");
  // Only whole normalised names match, so an extra word gives nullptr.
  EXPECT_EQ(libraryGoalNamed("Read every other day"), nullptr);
}

TEST(Library, APlanGoalIsFromTheLibraryOnlyByALinkThatNamesOne) {
  plan::Goal linked;
  linked.name = "Something else entirely";
  linked.libraryId = "p-call-family";
  // stale copies linked's name but points at an id that is not in the library.
  plan::Goal stale = linked;
  stale.libraryId = "p-no-longer-offered";
  plan::Goal sameName;
  // The trailing full stop is removed by normalisation, so this name matches p-call-family's name
  // even though no libraryId is set.
  sameName.name = "Call family more often.";

  // A goal counts as from the library only when its libraryId names an existing entry. A missing
  // entry or a matching name alone is not enough.
  EXPECT_TRUE(isFromLibrary(linked));
  EXPECT_FALSE(isFromLibrary(stale));
  EXPECT_FALSE(isFromLibrary(sameName)) << "a matching name is not a link";
  // Tags come from the linked library entry, and a stale link yields none.
  EXPECT_EQ(libraryTagsOf(linked), (plan::List<plan::Text>{"family", "reachout"}));
  EXPECT_TRUE(libraryTagsOf(stale).empty());

  const LibraryGoal& callFamily = *libraryGoal("p-call-family");
  plan::Plan byLink;
  byLink.goals = {linked};
  plan::Plan byName;
  byName.goals = {sameName};
  // Marking the goal done shows that a name match does not depend on the goal's state.
  byName.goals[0].state = "done";
  EXPECT_TRUE(inPlanByLibraryId(byLink, callFamily));
  EXPECT_TRUE(inPlanByLibraryIdOrName(byLink, callFamily));
  EXPECT_FALSE(inPlanByLibraryId(byName, callFamily));
  EXPECT_TRUE(inPlanByLibraryIdOrName(byName, callFamily)) << "in any state, by its name";
  // p-family-meals has a different name, so a name match with the wrong entry fails.
  EXPECT_FALSE(inPlanByLibraryIdOrName(byName, *libraryGoal("p-family-meals")));
}

}  // namespace
}  // namespace tovrika::goals
