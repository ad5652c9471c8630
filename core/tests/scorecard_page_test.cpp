// A scorecard's page: the lead and the picks, the key numbers beside the week before, the
// ranked rows and their lines, the charts, and the goals in Later and Done.
#include "views/scorecard/scorecard_page.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scoring/scoring_cache.h"
#include "scoring_fixture.h"
#include "views/scorecard/hero.h"

namespace tovrika::views::scorecard::page_tests {
namespace {

using Json = nlohmann::json;
namespace fx = scoring_fixture;

// Goals of Healthy Me, each with one weekly "how often" measure whose target is 100, so a
// week's sum is the goal's score. Today is Wednesday 2025-03-05; last week began 2025-02-24.
struct Book {
  plan::Plan plan;

  // Appends a goal and its weekly howOften measure with target 100, named m- plus the goal id, so
  // checkIn needs only the goal id. The returned reference lets a caller set name, state or area
  // in one line, but it lasts only until the next add, since push_back may reallocate goals.
  plan::Goal& add(const std::string& id, double rank, const std::string& start = "2024-01-01",
                  const std::string& scorecard = "healthy") {
    plan.goals.push_back(fx::goal(id, scorecard, rank, start));
    plan.measures.push_back(fx::measure("m-" + id, "howOften", 100, "week", std::nullopt, id));
    return plan.goals.back();
  }
  void checkIn(const std::string& goalId, const std::string& date, double value) {
    plan.checkIns.push_back(fx::checkIn("m-" + goalId, date, value));
  }
  // Each call builds a new cache and syncs it to the plan and the day before reading the page, so
  // edits made to plan between calls are always seen.
  Json page(const std::string& scorecard = "healthy", const std::string& today = fx::kToday) {
    scoring::ScoringCache cache;
    cache.sync(plan, today);
    return scorecardPageJson(cache, plan, scorecard);
  }
};

// Scores are given in rank order, and Good or better starts at 70. A single goal gets only a lead
// and no picks. With several goals, when every score reaches Good only Going best is picked, when
// none does only Needs the most attention is picked, and a mix gives both picks and no lead.
TEST(ScorecardPicks, LeadAndPicksFollowTheCompletedScores) {
  struct Row {
    int line;
    std::vector<double> scores;  // in rank order
    std::optional<std::string> lead;
    std::vector<std::pair<std::string, std::string>> picks;  // label, goal id
  };
  const Row rows[] = {
      {__LINE__, {}, "Check in to see what is working here.", {}},
      {__LINE__, {70}, "Your goal here is Good or better.", {}},
      {__LINE__, {69}, "One small change is enough to start.", {}},
      {__LINE__,
       {90, 75, 50},
       std::nullopt,
       {{"Going best", "g1"}, {"Needs the most attention", "g3"}}},
      {__LINE__, {90, 80}, "Every goal here is Good or better.", {{"Going best", "g1"}}},
      {__LINE__,
       {60, 65, 40},
       "One small change is enough to start.",
       {{"Needs the most attention", "g3"}}},
      // Ties go to the better rank, at either end.
      {__LINE__,
       {80, 90, 90, 50, 50},
       std::nullopt,
       {{"Going best", "g2"}, {"Needs the most attention", "g4"}}},
      // 69.5 rounds to 70 before the level is read.
      {__LINE__, {69.5, 86}, "Every goal here is Good or better.", {{"Going best", "g2"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    std::vector<ScoredGoal> scored;
    for (std::size_t i = 0; i < row.scores.size(); ++i) {
      // Goals are named g1, g2 and so on in rank order, so a pick's id shows which position it
      // came from.
      scored.push_back({"g" + std::to_string(i + 1), "Goal", row.scores[i]});
    }
    const Picks got = picksFor(scored);
    EXPECT_EQ(got.lead, row.lead);
    std::vector<std::pair<std::string, std::string>> picks;
    for (const auto& pick : got.picks) picks.emplace_back(pick.label, pick.goalId);
    EXPECT_EQ(picks, row.picks);
  }
}

// Last week began Monday 2025-02-24, so 2025-02-25 falls in the completed week, while 2025-03-04
// falls in the current week that began 2025-03-03.
TEST(ScorecardHero, SentenceFollowsTheScorecardsScore) {
  struct Row {
    int line;
    std::vector<std::pair<std::string, double>> checkIns;  // on g1
    Json meaning, text;
    bool adjust;
  };
  const Row rows[] = {
      // Last week completed: the level's meaning, then the lead.
      {__LINE__,
       {{"2025-02-18", 75}, {"2025-02-25", 75}},
       "Close.",
       "Your goal here is Good or better.",
       false},
      // Only this week so far: the first-week sentence, whatever the lead.
      {__LINE__,
       {{"2025-03-04", 30}},
       nullptr,
       "The first week is still in progress. A face appears once the week is complete.",
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Book book;
    book.add("g1", 1);
    for (const auto& [date, value] : row.checkIns) book.checkIn("g1", date, value);
    const Json hero = book.page()["hero"];
    EXPECT_EQ(hero["meaning"], row.meaning);
    EXPECT_EQ(hero["text"], row.text);
    EXPECT_EQ(hero["adjust"], row.adjust);
  }
}

// With no check-in, the hero shows the lead's check-in prompt. A single score of 20 last week is
// low enough to set adjust and show the adjust meaning.
TEST(ScorecardHero, NoScoreReadsTheLeadAndOffCourseAsksToAdjust) {
  Book book;
  book.add("g1", 1);
  Json hero = book.page()["hero"];
  EXPECT_EQ(hero["meaning"], nullptr);
  EXPECT_EQ(hero["text"], "Check in to see what is working here.");
  EXPECT_EQ(hero["adjust"], false);

  book.checkIn("g1", "2025-02-25", 20);
  hero = book.page()["hero"];
  EXPECT_EQ(hero["meaning"], "Time to adjust the route.");
  EXPECT_EQ(hero["text"], "One small change is enough to start.");
  EXPECT_EQ(hero["adjust"], true);
}

// g1's three check-ins from 2025-02-24 to 2025-03-02 plus g4's one give 4 last week. The week
// before holds g1's two, so the change reads +2.
TEST(ScorecardKeyNumbers, EachBesideTheWeekBefore) {
  Book book;
  book.add("g1", 1);
  book.add("g2", 2);
  // Lives elsewhere: its check-ins are not this scorecard's.
  book.add("g3", 1, "2024-01-01", "money");
  book.plan.goals.back().alsoIn = {"healthy"};
  // In Later, yet its check-ins still count.
  book.add("g4", 3).state = "later";
  for (const auto& date : {"2025-02-17", "2025-02-18"}) book.checkIn("g1", date, 40);
  for (const auto& date : {"2025-02-24", "2025-02-26", "2025-03-02"}) book.checkIn("g1", date, 30);
  book.checkIn("g4", "2025-02-25", 10);
  book.checkIn("g3", "2025-02-25", 10);
  book.checkIn("g2", "2025-03-03", 10);  // this week: counted nowhere

  const Json tiles = book.page()["keyNumbers"];
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_EQ(tiles[0]["label"], "Score last week");
  EXPECT_EQ(tiles[1], (Json{{"label", "Check-ins last week"},
                            {"value", "4"},
                            {"before", "Week before: 2"},
                            {"change", {{"kind", "count"}, {"direction", "up"}, {"text", "+2"}}}}));
  EXPECT_EQ(tiles[2]["label"], "Goals on pace");
  // rfind starting at position 0 only tests that the text begins with the prefix.
  EXPECT_EQ(tiles[2]["before"].get<std::string>().rfind("A week ago: ", 0), 0u);
  EXPECT_EQ(tiles[3]["label"], "Longest goal streak");
}

// One 90 in each of three weeks gives 90% both last week and the week before, so the change is
// level with a delta of 0.
TEST(ScorecardKeyNumbers, StreaksAndPaceAgainstAWeekAgo) {
  Book book;
  book.add("g1", 1);
  // Good or better in each of the last three weeks: a streak of 3, 2 a week ago.
  for (const auto& date : {"2025-02-11", "2025-02-18", "2025-02-25"}) book.checkIn("g1", date, 90);
  const Json tiles = book.page()["keyNumbers"];
  EXPECT_EQ(tiles[0]["value"], "90%");
  EXPECT_EQ(tiles[0]["before"], "Week before: 90%");
  EXPECT_EQ(tiles[0]["change"], (Json{{"kind", "score"}, {"trend", "level"}, {"delta", 0}}));
  EXPECT_EQ(tiles[3]["value"], "3 weeks");
  EXPECT_EQ(tiles[3]["before"], "A week ago: 2 weeks");
  EXPECT_EQ(tiles[3]["change"]["text"], "+1");
  EXPECT_EQ(tiles[2]["value"], "1 of 1");
}

// Both goals start in the current week, which began 2025-03-03. So the score tile switches to its
// so-far label, and no tile has a week before.
TEST(ScorecardKeyNumbers, GoalsThatStartedThisWeekHaveNoWeekBefore) {
  Book book;
  book.add("g1", 1, "2025-03-03");
  book.add("g2", 2, "2025-03-04");
  book.checkIn("g1", "2025-03-04", 50);
  const Json tiles = book.page()["keyNumbers"];
  EXPECT_EQ(tiles[0]["label"], "Score so far this week");
  EXPECT_EQ(tiles[0]["before"], "No week before yet");
  for (int t : {2, 3}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(tiles[t]["before"], "No week before yet");
    EXPECT_EQ(tiles[t]["change"], nullptr);
  }
  EXPECT_EQ(tiles[2]["value"], "0 of 2");
  EXPECT_EQ(tiles[3]["value"], "0 weeks");
}

// Rows follow rank, not the order goals were added, so g2 with rank 1 comes first. g2's only
// check-in is this week and shows progress so far, g1's is from last week, and g3 has none.
TEST(ScorecardRanked, RowsCarryRankTargetLineAndJournal) {
  Book book;
  book.add("g1", 2).name = "Walk more";
  book.add("g2", 1).name = "Sleep well";
  book.add("g3", 3).name = "Cook at home";
  book.checkIn("g1", "2025-02-25", 90);
  book.checkIn("g2", "2025-03-04", 40);
  // The entry is matched to a goal by goalId, so g1 shows one entry and the others show zero,
  // using the singular and plural labels.
  plan::JournalEntry entry;
  entry.id = "j1";
  entry.goalId = "g1";
  book.plan.journal.push_back(entry);

  const Json rows = book.page()["ranked"]["rows"];
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]["id"], "g2");
  EXPECT_EQ(rows[0]["rankText"], "Rank 1 of 3");
  EXPECT_EQ(rows[1]["id"], "g1");
  EXPECT_EQ(rows[1]["journalLabel"], "Journal for Walk more: 1 entry");
  EXPECT_EQ(rows[0]["journalLabel"], "Journal for Sleep well: 0 entries");
  EXPECT_EQ(rows[0]["target"], "100 units per week");
  // This week so far, a pace, and no score at all.
  EXPECT_EQ(rows[0]["line"], "40 of 100 units this week");
  EXPECT_NE(rows[1]["line"], "A score starts with your first check-in");
  EXPECT_EQ(rows[2]["line"], "A score starts with your first check-in");
}

// A money goal that also counts in Healthy Me scores the page at 80%. The ranked list stays empty
// and says why.
TEST(ScorecardRanked, OnlyAGoalFromElsewhereStillScoresHere) {
  Book book;
  book.add("g1", 1, "2024-01-01", "money").name = "Pay off the card";
  book.plan.goals.back().area = "Debt";
  book.plan.goals.back().alsoIn = {"healthy"};
  book.checkIn("g1", "2025-02-25", 80);

  const Json page = book.page();
  EXPECT_EQ(page["empty"], nullptr);
  EXPECT_EQ(page["scoreText"], "80%");
  EXPECT_EQ(page["ranked"]["none"],
            "No goal lives in Healthy Me yet. The goals below count here from another "
            "scorecard.");
  EXPECT_EQ(page["ranked"]["addFirst"], "Add your first goal in Healthy Me");
  ASSERT_EQ(page["also"].size(), 1u);
  // The line pairs the goal's area with the name of its home scorecard.
  EXPECT_EQ(page["also"][0]["line"], "Debt, from Money and Me");
}

// An unknown scorecard id gives null for the whole page. Six active goals make the scorecard full,
// so a Later row cannot be activated. Moving one active goal to Later frees a place and clears the
// full notice.
TEST(ScorecardPage, EmptyUnknownAndTheShelves) {
  Book book;
  EXPECT_EQ(book.page("nowhere"), nullptr);
  Json page = book.page();
  EXPECT_EQ(page["empty"]["button"], "Add your first goal in Healthy Me");
  EXPECT_EQ(page["later"], nullptr);

  for (int i = 1; i <= 6; ++i) book.add("a" + std::to_string(i), i);
  book.add("l1", 7).state = "later";
  book.plan.goals.back().area = "Move";
  book.add("d1", 8).state = "done";
  page = book.page();
  EXPECT_EQ(page["activeText"], "6 of 6 active");
  EXPECT_EQ(page["later"]["count"], "1 goal");
  EXPECT_EQ(page["later"]["full"],
            "6 goals are already active here. Move one to Later or Done to make room.");
  EXPECT_EQ(page["later"]["rows"][0]["canActivate"], false);
  EXPECT_EQ(page["later"]["rows"][0]["line"], "Move, 100 units per week");
  EXPECT_EQ(page["done"]["rows"][0]["id"], "d1");

  book.plan.goals[0].state = "later";
  page = book.page();
  EXPECT_EQ(page["later"]["full"], nullptr);
  EXPECT_EQ(page["later"]["count"], "2 goals");
  EXPECT_EQ(page["later"]["rows"][0]["canActivate"], true);
}

// Effort counts check-ins from the last 28 days, including the Later goal's check-in from today.
// The total is 3: the ones on 2025-02-06, 2025-02-25 and 2025-03-05. The area row still lists only
// 1 active goal.
TEST(ScorecardCharts, PeriodsAndEffortByArea) {
  Book book;
  EXPECT_EQ(book.page()["periods"], nullptr);  // an empty scorecard draws no chart
  book.add("g1", 1).area = "My Body";
  book.add("g2", 2).area = "My Body";
  book.plan.goals.back().state = "later";
  book.checkIn("g1", "2025-02-06", 10);  // 27 days before today: inside
  book.checkIn("g1", "2025-02-05", 10);  // 28 days before: outside
  book.checkIn("g2", "2025-03-05", 10);
  book.checkIn("g1", "2025-01-14", 70);  // six weeks before last week's Tuesday
  book.checkIn("g1", "2025-02-25", 80);

  const Json page = book.page();
  EXPECT_EQ(page["periods"]["labels"].size(), 6u);
  EXPECT_EQ(page["periods"]["label"], "Healthy Me: the last 6 weeks against the 6 weeks before");
  EXPECT_EQ(page["periods"]["note"], "Week 6 is last week: 80% now, 70% six weeks earlier.");
  EXPECT_EQ(page["periods"]["min"], 20);  // the lowest week, 20, sets the floor

  const Json effort = page["effort"];
  EXPECT_EQ(effort["total"], "3 check-ins");
  ASSERT_GE(effort["rows"].size(), 2u);
  EXPECT_EQ(effort["rows"][0],
            (Json{{"area", "My Body"}, {"goals", "1 goal"}, {"count", 3}, {"share", 1.0}}));
  EXPECT_EQ(effort["rows"][1]["goals"], "No active goal");
  EXPECT_EQ(effort["rows"][1]["count"], 0);
}

}  // namespace
}  // namespace tovrika::views::scorecard::page_tests
