// The strategy map: the curves between node boxes, the layers and their goals, the help links
// between active goals, and the side panel's chips.
#include "views/map/map_page.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "door_calls.h"
#include "scoring/scoring_cache.h"
#include "scoring_fixture.h"
#include "views/map/arrows.h"

namespace tovrika::views::map::map_tests {
namespace {

using Json = nlohmann::json;

// Each row holds two boxes written as id, left, top, width and height. It also holds the expected
// direction and the four points of the cubic curve: start, two control points, end.
struct ArrowRow {
  int line;
  NodeBox from, to;
  std::string direction;
  ArrowPoint start, control1, control2, end;
};

// EXPECT_DOUBLE_EQ allows a few units in the last place, so thirds such as 166.666… compare
// reliably.
void expectPoint(const ArrowPoint& got, const ArrowPoint& want, const char* which) {
  EXPECT_DOUBLE_EQ(got.x, want.x) << which;
  EXPECT_DOUBLE_EQ(got.y, want.y) << which;
}

TEST(MapArrows, JoinTheEdgesThatFaceEachOther) {
  // The rows follow one scheme. If the boxes overlap in height, the curve runs sideways between
  // the facing vertical edges at mid-height. Otherwise it runs down or up between the facing
  // horizontal edges at the centre. Downward and upward curves bend by half the gap, sideways
  // curves reach by a third of it, and both have a floor of 24.
  const ArrowRow rows[] = {
      // Downward: half the gap of 100 bends each end by 50.
      {__LINE__,
       {"a", 0, 0, 100, 40},
       {"b", 0, 140, 100, 40},
       "down",
       {50, 40},
       {50, 90},
       {50, 90},
       {50, 140}},
      // Downward across a gap of 10: the bend never drops below 24.
      {__LINE__,
       {"a", 0, 0, 100, 40},
       {"b", 200, 50, 100, 40},
       "down",
       {50, 40},
       {50, 64},
       {250, 26},
       {250, 50}},
      // Upward: from A's top to B's bottom, half of 160.
      {__LINE__,
       {"a", 0, 200, 100, 40},
       {"b", 100, 0, 100, 40},
       "up",
       {50, 200},
       {50, 120},
       {150, 120},
       {150, 40}},
      // B's bottom exactly at A's top still counts as wholly above.
      {__LINE__,
       {"a", 0, 40, 100, 40},
       {"b", 0, 0, 100, 40},
       "up",
       {50, 40},
       {50, 16},
       {50, 64},
       {50, 40}},
      // Sideways to the right: a third of 300 is 100.
      {__LINE__,
       {"a", 0, 0, 100, 40},
       {"b", 400, 10, 100, 40},
       "side",
       {100, 20},
       {200, 20},
       {300, 30},
       {400, 30}},
      // Sideways to the left: from A's left edge to B's right edge.
      {__LINE__,
       {"a", 400, 0, 100, 40},
       {"b", 0, 0, 100, 40},
       "side",
       {400, 20},
       {300, 20},
       {200, 20},
       {100, 20}},
      // Close neighbours, 30 apart: the reach never drops below 24.
      {__LINE__,
       {"a", 0, 0, 100, 40},
       {"b", 130, 0, 100, 40},
       "side",
       {100, 20},
       {124, 20},
       {106, 20},
       {130, 20}},
      // Boxes that overlap a little in height are in one row, not above one another.
      {__LINE__,
       {"a", 0, 0, 100, 40},
       {"b", 300, 30, 100, 40},
       "side",
       {100, 20},
       {166.66666666666666, 20},
       {233.33333333333334, 50},
       {300, 50}},
  };
  // SCOPED_TRACE(row.line) names the failing row by its source line.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const ArrowPath path = arrowPath(row.from, row.to);
    EXPECT_EQ(path.direction, row.direction);
    expectPoint(path.start, row.start, "start");
    expectPoint(path.control1, row.control1, "first control");
    expectPoint(path.control2, row.control2, "second control");
    expectPoint(path.end, row.end, "end");
  }
}

// Numbers are rounded to two decimals and printed without trailing zeros. In the third case the
// centre is 0.5 + 99/2 = 50, and the gap of 60 bends each end by 30, giving 70.
TEST(MapArrows, WriteTheCurveAsAnSvgPathWithShortNumbers) {
  EXPECT_EQ(arrowPath({"a", 0, 0, 100, 40}, {"b", 400, 10, 100, 40}).d,
            "M100 20 C200 20, 300 30, 400 30");
  EXPECT_EQ(arrowPath({"a", 0, 0, 100, 40}, {"b", 300, 30, 100, 40}).d,
            "M100 20 C166.67 20, 233.33 50, 300 50");
  EXPECT_EQ(arrowPath({"a", 0.5, 0, 99, 40}, {"b", 0.5, 100, 99, 40}).d,
            "M50 40 C50 70, 50 70, 50 100");
}

// Only one curve is drawn. The repeated a→b link is merged, a→gone is dropped because "gone" has
// no measured box, and the b→b link to itself is dropped.
TEST(MapArrowsDoor, DrawsOneCurvePerLinkWhoseBothBoxesWereMeasured) {
  const Json boxes =
      Json::array({{{"id", "a"}, {"left", 0}, {"top", 0}, {"width", 100}, {"height", 40}},
                   {{"id", "b"}, {"left", 0}, {"top", 140}, {"width", 100}, {"height", 40}}});
  const Json links = Json::array({{{"from", "a"}, {"to", "b"}},
                                  {{"from", "a"}, {"to", "b"}},
                                  {{"from", "a"}, {"to", "gone"}},
                                  {{"from", "b"}, {"to", "b"}}});
  const Json got = testing_support::valueOf("map.arrows", {{"boxes", boxes}, {"links", links}});
  ASSERT_EQ(got.size(), 1u) << got.dump();
  EXPECT_EQ(got[0]["from"], "a");
  EXPECT_EQ(got[0]["to"], "b");
  EXPECT_EQ(got[0]["direction"], "down");
  EXPECT_EQ(got[0]["start"], (Json{{"x", 50}, {"y", 40}}));
  EXPECT_EQ(got[0]["end"], (Json{{"x", 50}, {"y", 140}}));
  EXPECT_EQ(got[0]["d"], "M50 40 C50 90, 50 90, 50 140");
}

// Each row breaks one input rule, and the door call must answer ok false with that exact message.
TEST(MapArrowsDoor, RefusesArgumentsItCannotDraw) {
  const Json box = {{"id", "a"}, {"left", 0}, {"top", 0}, {"width", 10}, {"height", 10}};
  struct Row {
    int line;
    Json args;
    std::string error;
  };
  const Row rows[] = {
      {__LINE__, {{"links", Json::array()}}, "The argument \"boxes\" is missing."},
      {__LINE__,
       {{"boxes", Json::array()}, {"links", "a"}},
       "The argument \"links\" must be a list."},
      {__LINE__,
       {{"boxes", Json::array({1})}, {"links", Json::array()}},
       "Each box must be an object."},
      {__LINE__,
       {{"boxes",
         Json::array({{{"id", "a"}, {"left", "0"}, {"top", 0}, {"width", 1}, {"height", 1}}})},
        {"links", Json::array()}},
       "The argument \"left\" must be a number."},
      {__LINE__,
       {{"boxes",
         Json::array({{{"id", "a"}, {"left", 0}, {"top", 0}, {"width", -1}, {"height", 1}}})},
        {"links", Json::array()}},
       "The box of \"a\" has a negative width or height."},
      {__LINE__,
       {{"boxes", Json::array({box})}, {"links", Json::array({"a"})}},
       "Each link must be an object."},
      {__LINE__,
       {{"boxes", Json::array({box})}, {"links", Json::array({{{"from", "a"}}})}},
       "The argument \"to\" is missing."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json answer = testing_support::answerOf("map.arrows", row.args);
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_EQ(answer["error"], row.error);
  }
}

// Two money goals ranked against their creation order, a healthy goal that also counts for
// people and helps a money goal and a goal in Later, and a better goal in Later.
plan::Plan mapFixture() {
  plan::Plan plan;
  auto add = [&plan](const std::string& id, const std::string& scorecard, double rank,
                     const std::string& name) -> plan::Goal& {
    plan.goals.push_back(scoring_fixture::goal(id, scorecard, rank));
    plan.goals.back().name = name;
    // createdAt follows insertion order 1 to 4. m1 is older than m2, but its rank of 2 puts it
    // after m2.
    plan.goals.back().createdAt = static_cast<double>(plan.goals.size());
    return plan.goals.back();
  };
  add("m1", "money", 2, "Save a rainy-day fund");
  add("m2", "money", 1, "Pay off the card");
  plan::Goal& healthy = add("h1", "healthy", 1, "Sleep seven hours");
  healthy.alsoIn = {"people"};
  healthy.area = "My Mind";
  // The helps list has a repeat of m1, a link to b1 in Later, and a link to h1 itself. The map
  // must reduce it to the single link h1→m1.
  healthy.helps = std::vector<std::string>{"m1", "b1", "m1", "h1"};
  add("b1", "better", 1, "Read every day").state = "later";
  // The leading spaces and trailing newline are there to be trimmed by the mission test.
  plan.profile.mission = "  To build a steady life.\n";
  return plan;
}

Json mapOf(const plan::Plan& plan) {
  // The cache is synced with the plan at the fixture's fixed day before mapPageJson reads scores
  // from it.
  scoring::ScoringCache cache;
  cache.sync(plan, scoring_fixture::kToday);
  return mapPageJson(cache, plan);
}

const Json& nodeNamed(const Json& map, const std::string& id) {
  for (const auto& node : map["nodes"]) {
    if (node["id"] == id) return node;
  }
  // After recording a failure, nodeNamed returns a static null value rather than a reference to a
  // temporary.
  static const Json none;
  ADD_FAILURE() << "no node " << id;
  return none;
}

TEST(MapPage, DrawsEachActiveGoalOnceInItsOwnLayerByRank) {
  plan::Plan plan = mapFixture();
  // Only money gets a custom name, "Cash". The other layers keep their built-in names and words.
  plan.scorecards = std::map<std::string, plan::ScorecardSetup>{
      {"money", plan::ScorecardSetup{"Cash", "Is it working?", {}, "", nullptr}}};
  const Json map = mapOf(plan);
  EXPECT_FALSE(map["empty"].get<bool>());
  struct Row {
    int line;
    std::string scorecardId, name, words;
    std::vector<std::string> goals;
  };
  // Layers run money, people, healthy, better. Inside a layer goals are ordered by rank, so m2
  // comes before m1 despite its later creation.
  const Row rows[] = {
      {__LINE__, "money", "Cash", "The result", {"m2", "m1"}},
      {__LINE__, "people", "Me and People", "What others get from you", {}},
      {__LINE__, "healthy", "Healthy Me", "How you run", {"h1"}},
      {__LINE__, "better", "A Better Me", "The foundation", {}},
  };
  ASSERT_EQ(map["layers"].size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.line);
    const Json& layer = map["layers"][i];
    EXPECT_EQ(layer["scorecardId"], row.scorecardId);
    EXPECT_EQ(layer["name"], row.name);
    EXPECT_EQ(layer["words"], row.words);
    EXPECT_EQ(layer["goals"], Json(row.goals));
    EXPECT_EQ(layer["add"], "Add a goal to " + row.name);
    EXPECT_EQ(layer["none"], "No goal in " + row.name + " yet");
  }
  std::vector<std::string> drawn;
  for (const auto& node : map["nodes"]) drawn.push_back(node["id"]);
  // h1 is drawn once, in healthy, although it also counts for people. b1, which is in Later, is
  // not drawn.
  EXPECT_EQ(drawn, (std::vector<std::string>{"m2", "m1", "h1"}));
}

TEST(MapPage, LinksOnlyActiveGoalsAndNeverLosesALinkToALaterGoal) {
  const Json map = mapOf(mapFixture());
  // The duplicate m1, the self-link and the link to b1 in Later are all absent from the drawn
  // links.
  EXPECT_EQ(map["links"], (Json::array({{{"from", "h1"}, {"to", "m1"}}})));
  const Json& sleep = nodeNamed(map, "h1");
  EXPECT_EQ(sleep["helps"], Json::array({"m1"}));
  EXPECT_EQ(nodeNamed(map, "m1")["helpedBy"], Json::array({"h1"}));
  EXPECT_EQ(nodeNamed(map, "m2")["helpedBy"], Json::array());

  // Only active goals are offered; pressing one keeps the link to the goal in Later.
  const Json& panel = sleep["panel"];
  EXPECT_EQ(panel["lead"], "Healthy Me, My Mind. ");
  EXPECT_TRUE(panel["message"].is_null());
  struct Row {
    int line;
    std::string id;
    bool pressed;
    std::vector<std::string> next;
  };
  // "next" is the helps list that pressing a chip would save. Pressing m1 removes both copies and
  // keeps b1 and h1. Pressing m2 appends it to the full list unchanged, so the link to b1 in Later
  // survives either way.
  const Row rows[] = {
      {__LINE__, "m1", true, {"b1", "h1"}},
      {__LINE__, "m2", false, {"m1", "b1", "m1", "h1", "m2"}},
  };
  // Only m1 and m2 get chips: b1 is in Later and h1 is the goal itself.
  ASSERT_EQ(panel["helps"].size(), 2u) << panel.dump();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json* chip = nullptr;
    for (const auto& c : panel["helps"]) {
      if (c["id"] == row.id) chip = &c;
    }
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ((*chip)["pressed"], row.pressed);
    EXPECT_EQ((*chip)["next"], Json(row.next));
  }
  EXPECT_EQ(nodeNamed(map, "m1")["panel"]["helpedBy"][0]["id"], "h1");
  // The lead is the scorecard name followed by the area, and m2 has no area.
  EXPECT_EQ(nodeNamed(map, "m2")["panel"]["lead"], "Money and Me. ");
}

TEST(MapPage, SaysTheScoreAndTheGroupPlanLinkToScreenReaders) {
  plan::Plan plan = mapFixture();
  // plan.goals[1] is m2, which is given a link to a group plan.
  plan.goals[1].supports = plan::GoalSupports{"w1", "wg1", "Book club", "Finish the book", nullptr};
  // One check-in of 3 against a target of 4 a week scores m1 at 3/4, which is 75% and a "good"
  // face.
  plan.measures.push_back(
      scoring_fixture::measure("x1", "howOften", 4, "week", std::nullopt, "m1"));
  plan.checkIns.push_back(scoring_fixture::checkIn("x1", scoring_fixture::kLastMonday, 3));
  const Json map = mapOf(plan);
  const Json& scored = nodeNamed(map, "m1");
  EXPECT_EQ(scored["face"], "good");
  EXPECT_EQ(scored["scoreText"], "75%");
  // The spoken text starts with ", " so it can follow the goal's name.
  EXPECT_EQ(scored["spoken"], ", 75%");
  EXPECT_TRUE(scored["supports"].is_null());
  const Json& linked = nodeNamed(map, "m2");
  EXPECT_EQ(linked["face"], "none");
  EXPECT_TRUE(linked["score"].is_null());
  // An unscored goal says "No score yet" and then the group plan it supports.
  EXPECT_EQ(linked["spoken"], ", No score yet, supports Book club: Finish the book");
  EXPECT_EQ(linked["supports"]["text"], "Book club: Finish the book");
  EXPECT_EQ(linked["panel"]["supports"]["weName"], "Book club");
}

TEST(MapPage, MissionTrimmedOrTheInvitationToWriteOne) {
  plan::Plan plan = mapFixture();
  EXPECT_EQ(mapOf(plan)["mission"], (Json{{"set", true}, {"text", "To build a steady life."}}));
  // A mission made only of whitespace counts as unset and shows the invitation instead.
  plan.profile.mission = " \n ";
  EXPECT_EQ(mapOf(plan)["mission"],
            (Json{{"set", false},
                  {"text",
                   "Write your mission in Getting Started and it sits here, on top of "
                   "everything."}}));
}

TEST(MapPage, OneActiveGoalHasNothingToPointAt) {
  plan::Plan plan = mapFixture();
  for (auto& goal : plan.goals) {
    // With h1 as the only active goal, its helps to m1 and b1 both point at goals in Later, so
    // nothing is drawn or offered.
    if (goal.id != "h1") goal.state = "later";
  }
  const Json map = mapOf(plan);
  EXPECT_EQ(map["links"], Json::array());
  const Json& sleep = nodeNamed(map, "h1");
  EXPECT_EQ(sleep["helps"], Json::array());
  EXPECT_EQ(sleep["panel"]["message"], "Add another goal to draw an arrow.");
  EXPECT_EQ(sleep["panel"]["helps"], Json::array());

  // With every goal done there is nothing active, so the map is flagged empty and has no nodes.
  for (auto& goal : plan.goals) goal.state = "done";
  const Json none = mapOf(plan);
  EXPECT_TRUE(none["empty"].get<bool>());
  EXPECT_EQ(none["nodes"], Json::array());
}

}  // namespace
}  // namespace tovrika::views::map::map_tests
