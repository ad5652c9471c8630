/*
 * Checks the plan layer: scorecard setups normalised against their built-in defaults, the merged
 * list of effective scorecards, and what a new plan holds and writes. Tests under FixedClock pin
 * the current time and the random seed in SetUp and clear both in TearDown, so ids and timestamps
 * repeat and other tests are not affected. The empty, real and private-notes checks each start
 * from a new plan with a single change.
 */
#include <gtest/gtest.h>

#include "plan/plan.h"
#include "plan/scorecards.h"
#include "support/clock.h"

namespace tovrika::plan {

// gtest finds PrintTo in the type's own namespace, so it sits in tovrika::plan rather than the
// anonymous namespace. It lets failure messages print a setup as its JSON.
void PrintTo(const ScorecardSetup& setup, std::ostream* os) { *os << toJson(setup).dump(); }

namespace {

// Each field falls back to the scorecard's built-in value when it is missing, blank or the wrong
// type. Areas are trimmed, blanks and exact repeats are dropped with the first copy kept, and at
// most five remain. Names are cut to 24 characters and areas to 20, so the long name keeps "A name
// that is much long" and the non-text area 5 is dropped.
TEST(Scorecards, SetupsAreNormalised) {
  struct Row {
    const char* name;
    const char* proposed;
    const char* id;
    ScorecardSetup expected;
  };
  const Row rows[] = {
      {"spaces-only name and blank areas fall back", R"({"name":"   ","areas":["  ",""]})",
       "healthy",
       {"Healthy Me", "Am I taking care of myself?", {"My Body", "My Mind", "Feed Me"}, "sea"}},
      {"repeats go, case counts", R"({"areas":["Family","family","Family"]})", "people",
       {"Me and People", "How am I showing up for the people in my life?", {"Family", "family"},
        "berry"}},
      {"cut to the limits, five areas at most",
       R"({"name":"  A name that is much longer than allowed ","question":7,
           "areas":["123456789012345678901234", 5, "b", "c", "d", "e", "f"],"hue":"plum"})",
       "money",
       {"A name that is much long", "Is the way I am living working?",
        {"12345678901234567890", "b", "c", "d", "e"}, "plum"}},
      {"unknown colour and a non-list of areas", R"({"hue":"red","areas":"Learn"})", "better",
       {"A Better Me", "Am I growing?", {"Learn", "Work", "Purpose"}, "iris"}},
      {"not a record at all", "42", "money",
       {"Money and Me", "Is the way I am living working?", {"Earn", "Spend", "Save"}, "cobalt"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(normaliseScorecardSetup(row.id, Json::parse(row.proposed)), row.expected);
  }
}

TEST(Scorecards, LimitsCountCharactersNotBytes) {
  // Twenty-four accented letters fit; the twenty-fifth is cut, never half a character.
  std::string name;
  // Each pass appends one two-byte UTF-8 character, giving 25 characters or 50 bytes. Keeping 24
  // characters means keeping the first 48 bytes.
  for (int i = 0; i < 25; ++i) name += "\xC3\xA9";
  ScorecardSetup setup = normaliseScorecardSetup("healthy", Json{{"name", name}});
  EXPECT_EQ(setup.name, name.substr(0, 48));
}

// A setup equal to the built-in one reads as not custom. A different setup is custom and its blurb
// joins its areas, while businessName stays the built-in side name. With no setup at all,
// effectiveScorecard returns the built-in scorecard.
TEST(Scorecards, EffectiveScorecardMergesTheSetup) {
  Map<ScorecardSetup> setups;
  setups["money"] = {"Cash", "Enough?", {"Earn", "Keep"}, "plum"};
  setups["people"] = {"Me and People", "How am I showing up for the people in my life?",
                      {"Family", "Friends", "Community"}, "berry"};
  auto all = effectiveScorecards(setups);
  EXPECT_EQ(all[0].id, "healthy");
  EXPECT_FALSE(all[0].custom);
  EXPECT_FALSE(all[1].custom) << "a setup equal to the built-in one is shown as built-in";
  EXPECT_TRUE(all[2].custom);
  EXPECT_EQ(all[2].name, "Cash");
  EXPECT_EQ(all[2].blurb, "Earn, Keep");
  EXPECT_EQ(all[2].businessName, "Financial");
  EXPECT_EQ(all[3].blurb, "Learn, work and purpose");
  EXPECT_EQ(effectiveScorecard(std::nullopt, "better").name, "A Better Me");
}

class FixedClock : public ::testing::Test {
 protected:
  void SetUp() override {
    clock::setNowOverride(1741100000000.0);
    clock::setRandomSeed(7);
  }
  void TearDown() override {
    clock::setNowOverride(std::nullopt);
    clock::setRandomSeed(std::nullopt);
  }
};

// A new plan is empty and not real, and its lineage is the pinned time. The written JSON leaves
// out scorecards but writes empty goal lines and the system theme.
TEST_F(FixedClock, NewPlanIsEmptyAndWritesItsDefaults) {
  Plan plan = newPlan();
  EXPECT_TRUE(isEmptyPlan(plan));
  EXPECT_FALSE(isRealPlan(plan));
  EXPECT_EQ(planLineage(plan), 1741100000000.0);
  Json written = toJson(plan);
  EXPECT_EQ(written["schema"], 1);
  EXPECT_EQ(written["isSample"], false);
  EXPECT_FALSE(written.contains("scorecards"));
  EXPECT_EQ(written["goalLines"], Json::object());
  EXPECT_EQ(written["settings"]["theme"], "system");
  EXPECT_EQ(written["updatedAt"], written["profile"]["createdAt"]);
}

TEST_F(FixedClock, IdsHaveTheirPrefixRandomPartAndTimeTail) {
  Text id = newId("pt");
  // The id is a 2-character prefix, 6 random characters and a 4-character tail taken from the
  // time.
  ASSERT_EQ(id.size(), 2u + 6u + 4u);
  EXPECT_EQ(id.substr(0, 2), "pt");
  // 1741100000000 in base 36 ends in these four digits.
  EXPECT_EQ(id.substr(8), "zi0w");
  EXPECT_NE(newId("pt"), id);
}

// Check-ins, actions, settings and blank text leave a plan empty. A list, a name, a goal line, a
// reflection answer, a journal entry or finished onboarding make it real. Only reflection answers
// and journal entries count as private notes, and withoutPrivateNotes must remove them in every
// row.
TEST_F(FixedClock, EmptyRealAndPrivate) {
  struct Row {
    const char* name;
    void (*change)(Plan&);
    bool empty;
    bool privateNotes;
  };
  const Row rows[] = {
      {"a check-in alone", [](Plan& p) { p.checkIns.push_back(CheckIn{}); }, true, false},
      {"actions and settings", [](Plan& p) {
         p.actions.push_back(MeAction{});
         p.settings.theme = "dark";
       }, true, false},
      {"a blank name", [](Plan& p) { p.profile.name = "  "; }, true, false},
      {"blank goal lines", [](Plan& p) { p.goalLines = Map<Text>{{"short-1", " "}}; }, true, false},
      {"one list", [](Plan& p) { p.lists.push_back(PlanList{}); }, false, false},
      {"a name", [](Plan& p) { p.profile.name = "Ana"; }, false, false},
      {"a goal line", [](Plan& p) { p.goalLines = Map<Text>{{"long-2", "Be kind"}}; }, false, false},
      {"a reflection answer", [](Plan& p) { p.reflection["mood"] = 3; }, false, true},
      {"a journal entry", [](Plan& p) { p.journal.push_back(JournalEntry{}); }, false, true},
      {"Getting Started finished", [](Plan& p) { p.profile.onboardingDone = true; }, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Plan plan = newPlan();
    row.change(plan);
    EXPECT_EQ(isEmptyPlan(plan), row.empty);
    EXPECT_EQ(isRealPlan(plan), !row.empty);
    EXPECT_EQ(hasPrivateNotes(plan), row.privateNotes);
    EXPECT_FALSE(hasPrivateNotes(withoutPrivateNotes(plan)));
  }
  // A sample plan is neither empty nor real, so isRealPlan is not simply the opposite of
  // isEmptyPlan.
  Plan sample = newPlan();
  sample.isSample = true;
  EXPECT_FALSE(isEmptyPlan(sample));
  EXPECT_FALSE(isRealPlan(sample));
}

TEST_F(FixedClock, PointsTotalAddsEveryEntry) {
  Plan plan = newPlan();
  plan.points = {{"pt1", "Check-in", 1, 0}, {"pt2", "Plan started", 20, 0},
                 {"pt3", "Other", 2.5, 0}};
  // The third field of each entry is what is summed: 1 + 20 + 2.5 = 23.5, with the fraction kept.
  EXPECT_DOUBLE_EQ(pointsTotal(plan), 23.5);
}

}  // namespace
}  // namespace tovrika::plan
