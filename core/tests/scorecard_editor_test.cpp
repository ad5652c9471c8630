// Settings' scorecard editors: the hints and way back that each names, and what adding or
// removing an area keeps or refuses, through the door the page calls.
#include "views/settings/scorecard_editor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "door_calls.h"
#include "plan/plan.h"
#include "plan/session.h"

namespace tovrika::views::settings::scorecard_editor_tests {
namespace {

using Json = nlohmann::json;
using testing_support::answerOf;
using testing_support::valueOf;

// A plan whose Money and Me is the person's own "God and Me" with five areas.
void putPlanWithSetup() {
  // Only money gets a custom setup. The other scorecards keep their built-in areas, which the area
  // tests below depend on: My Body, My Mind and Feed Me for healthy, and Family, Friends and
  // Community for people.
  plan::Plan plan = plan::newPlan();
  plan::ScorecardSetup setup;
  setup.name = "God and Me";
  setup.question = "Am I at peace?";
  setup.areas = {"Prayer", "Rest", "Giving", "Study", "Quiet"};
  setup.hue = "plum";
  plan.scorecards = plan::Map<plan::ScorecardSetup>{{"money", setup}};
  plan::putSessionPlan(plan);
}

// The hints name the built-in Money and Me even though the person renamed it God and Me. The third
// editor in the list is money.
TEST(ScorecardEditors, NameTheBuiltInSetupInTheirHintsWhateverThePersonCalledThem) {
  putPlanWithSetup();
  const Json editors = valueOf("views.scorecardEditors");
  EXPECT_EQ(editors["nameLimit"], 24);
  EXPECT_EQ(editors["questionLimit"], 80);
  EXPECT_EQ(editors["areaLimit"], 20);
  EXPECT_EQ(editors["mostAreas"], 5);
  EXPECT_EQ(editors["colours"].size(), 8u);
  // The eighth and last colour is plum, the hue this setup chose.
  EXPECT_EQ(editors["colours"][7], (Json{{"hue", "plum"}, {"word", "Plum"}}));
  const Json& money = editors["scorecards"][2];
  EXPECT_EQ(money["id"], "money");
  EXPECT_EQ(money["nameHint"],
            "Built in: Money and Me. Classic scorecards call this side the financial "
            "perspective.");
  EXPECT_EQ(money["questionHint"], "Built in: Is the way I am living working?");
  EXPECT_EQ(money["backLabel"], "Back to Money and Me");
}

TEST(ScorecardEditors, AddOrRefuseAnArea) {
  putPlanWithSetup();
  struct Case {
    int line;
    std::string id, typed;
    Json expected;
  };
  // Typed text is trimmed and cut to the 20-character area limit, so the long name keeps "A very
  // long area nam". Matching an existing area ignores case. Money already has five areas, and
  // blank text is refused with its own message.
  const Case cases[] = {
      {__LINE__, "healthy", "  Sleep  ", {{"areas", {"My Body", "My Mind", "Feed Me", "Sleep"}}}},
      {__LINE__,
       "healthy",
       "A very long area name that runs on",
       {{"areas", {"My Body", "My Mind", "Feed Me", "A very long area nam"}}}},
      {__LINE__, "healthy", "my body", {{"refused", "my body is already an area of Healthy Me"}}},
      {__LINE__, "money", "Family", {{"refused", "A scorecard keeps at most 5 areas"}}},
      {__LINE__, "money", "quiet", {{"refused", "quiet is already an area of God and Me"}}},
      {__LINE__, "people", "   ", {{"refused", "Type the area first."}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Each expected answer is either the full area list with the new area appended, or a refusal
    // that names the scorecard as the person named it.
    EXPECT_EQ(valueOf("scorecards.withArea", {{"id", c.id}, {"typed", c.typed}}), c.expected);
  }
}

// Me and People still has its three built-in areas here, so removing Friends leaves two. The plan
// is then rewritten so people holds only Family.
TEST(ScorecardEditors, RemoveAnAreaButNeverTheLast) {
  putPlanWithSetup();
  EXPECT_EQ(valueOf("scorecards.withoutArea", {{"id", "people"}, {"area", "Friends"}}),
            (Json{{"areas", {"Family", "Community"}}}));
  plan::Plan plan = plan::sessionPlan();
  plan::ScorecardSetup single;
  single.name = "Me and People";
  single.question = "How am I showing up for the people in my life?";
  single.areas = {"Family"};
  single.hue = "berry";
  (*plan.scorecards)["people"] = single;
  plan::putSessionPlan(plan);
  EXPECT_EQ(valueOf("scorecards.withoutArea", {{"id", "people"}, {"area", "Family"}}),
            (Json{{"refused", "A scorecard keeps at least one area"}}));
}

TEST(ScorecardEditors, RefuseAnIdThatIsNoScorecard) {
  putPlanWithSetup();
  for (const char* method : {"scorecards.withArea", "scorecards.withoutArea"}) {
    SCOPED_TRACE(method);
    // answerOf returns the whole answer with its ok flag and error instead of only the value. work
    // is not a scorecard id, so both methods refuse it whatever the other arguments are.
    const Json answer = answerOf(method, {{"id", "work"}, {"typed", "x"}, {"area", "x"}});
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], "The argument \"id\" must be one of the four scorecard ids.");
  }
}

}  // namespace
}  // namespace tovrika::views::settings::scorecard_editor_tests
