// The goal page's own rules: the pace lines, the run of an ended goal, when each panel shows and
// what it says, and the settings and move-the-date dialogs.
#include "views/goal/goal_page.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "guidance/run_summary.h"
#include "plan/dates.h"
#include "scoring/scoring_cache.h"
#include "scoring_fixture.h"
#include "views/goal/goal_settings.h"
#include "views/goal/hero.h"

namespace tovrika::views::goal::page_tests {
namespace {

using Json = nlohmann::json;
using namespace scoring_fixture;

// One goal with one weekly "how often" measure whose target is 100: a week's sum is its score.
plan::Plan scoredGoal(const std::string& start, const std::string& end,
                      const std::vector<std::pair<std::string, double>>& checkIns) {
  // The goal is always "g1" with measure "m1", the ids pageOf and the check-ins rely on.
  plan::Plan plan;
  plan.goals.push_back(scoring_fixture::goal("g1", "healthy", 1, start, end));
  plan.goals[0].name = "Walk more";
  plan.measures.push_back(measure("m1", "howOften", 100));
  plan.measures[0].label = "Walks";
  plan.measures[0].unit = "walks";
  for (const auto& [date, value] : checkIns) plan.checkIns.push_back(checkIn("m1", date, value));
  return plan;
}

// Builds a scoring index from the plan's goals, measures and check-ins and summarises the run of
// the first goal, the only one scoredGoal makes.
guidance::RunSummary summaryOf(const plan::Plan& plan) {
  return guidance::runSummary(scoring::buildScoringIndex(plan.goals, plan.measures, plan.checkIns),
                              plan.goals[0]);
}

// A fresh cache is synced to the plan at the given day, kToday unless another is passed, and the
// page for "g1" is built from that cache and the plan.
Json pageOf(const plan::Plan& plan, const std::string& today = kToday) {
  scoring::ScoringCache cache;
  cache.sync(plan, today);
  return goalPageJson(cache, plan, "g1");
}

TEST(GoalPageRun, EightWeeksWithGapsSumUpAsSoSoWithABestRunOfThree) {
  // Eight weeks, Monday Jan 6 to Sunday Mar 2, scored 50, none, 72, 75, 80, 60, 71, none.
  const plan::Plan plan = scoredGoal("2025-01-06", "2025-03-02",
                                     {{"2025-01-07", 50},
                                      {"2025-01-21", 72},
                                      {"2025-01-28", 75},
                                      {"2025-02-04", 80},
                                      {"2025-02-11", 60},
                                      {"2025-02-18", 71}});
  // The average takes only the six scored weeks: 50+72+75+80+60+71 = 408, and 408 / 6 = 68, which
  // reads as So-so. The best run is weeks three to five (72, 75, 80); the 60 breaks it, and the
  // lone 71 is a run of one.
  const auto summary = summaryOf(plan);
  EXPECT_EQ(summary.weeks, 8);
  EXPECT_EQ(summary.scored, 6);
  ASSERT_TRUE(summary.average.has_value());
  EXPECT_DOUBLE_EQ(*summary.average, 68);
  EXPECT_EQ(summary.face, "soso");
  EXPECT_EQ(summary.bestRun, 3);
  EXPECT_EQ(summary.lines,
            (std::vector<std::string>{"Walks: 68 walks a week on average, against 100 walks per "
                                      "week"}));
  EXPECT_EQ(guidance::runSentence(plan.goals[0], summary),
            "You gave Walk more 8 weeks. Over them it came out So-so at 68%, with check-ins in 6 "
            "of 8 weeks and a best run of 3 weeks at Good or better.");

  // Ended on Sunday: the evaluation panel, never the adjust panel.
  const Json page = pageOf(plan);
  // The goal ended Mar 2, before kToday, so only the evaluation panel is built.
  EXPECT_EQ(page["adjust"], nullptr);
  EXPECT_EQ(page["evaluate"]["text"],
            "This goal's time was up on Mar 2. " + guidance::runSentence(plan.goals[0], summary));
  EXPECT_EQ(page["evaluate"]["face"], "soso");
  // Finishing the goal is worth 25 points in the done toast.
  EXPECT_EQ(page["evaluate"]["doneToast"], "Walk more is done. 25 points for seeing it through.");
}

TEST(GoalPageRun, ShortRunsAreTheirFirstWeekAlone) {
  struct Row {
    int line;
    std::string start, end;
    std::vector<std::string> weeks;
    std::string sentence;
  };
  const std::vector<Row> rows = {
      // Wednesday to the next Tuesday: the first week's Sunday is before the end.
      {__LINE__,
       "2025-01-08",
       "2025-01-14",
       {"2025-01-06"},
       "You gave Walk more one week. It came out Great at 100%."},
      // Wednesday to Friday: the week is scored up to Friday, so Saturday's walks do not count.
      {__LINE__,
       "2025-01-08",
       "2025-01-10",
       {"2025-01-06"},
       "You gave Walk more one week. It came out Good at 80%."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // Both rows put 80 on Thursday Jan 9 and 20 on Saturday Jan 11, in the same week. Ending Jan
    // 14 counts both for 100 (Great); ending Friday Jan 10 counts only the 80 (Good).
    const plan::Plan plan =
        scoredGoal(row.start, row.end, {{"2025-01-09", 80}, {"2025-01-11", 20}});
    // Both runs list just the week starting Monday Jan 6.
    EXPECT_EQ(guidance::runWeeks(plan.goals[0]), row.weeks);
    const auto summary = summaryOf(plan);
    EXPECT_EQ(guidance::runSentence(plan.goals[0], summary), row.sentence);
  }
}

TEST(GoalPageRun, NoCheckInAtAllIsAnAnswerToo) {
  // Two weeks, Jan 6 to Jan 19, with no check-ins at all.
  const plan::Plan plan = scoredGoal("2025-01-06", "2025-01-19", {});
  const auto summary = summaryOf(plan);
  // The measure line and the run sentence both have their own wording for a run with no check-ins.
  EXPECT_EQ(summary.lines, (std::vector<std::string>{"Walks: no check-ins"}));
  EXPECT_EQ(guidance::runSentence(plan.goals[0], summary),
            "You gave Walk more 2 weeks and never checked in on it. That is an answer too: it may "
            "not be the goal for right now.");
}

TEST(GoalPageRun, MeasureLinesByKind) {
  struct Row {
    int line;
    std::string kind, period;
    double target;
    std::optional<double> start;
    std::vector<std::pair<std::string, double>> checkIns;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {__LINE__, "doneOrNot", "week", 1, std::nullopt, {{"2025-01-08", 1}}, "Walks: done"},
      {__LINE__, "doneOrNot", "week", 1, std::nullopt, {}, "Walks: not done"},
      {__LINE__,
       "moveNumber",
       "week",
       170,
       180,
       {{"2025-01-08", 178}, {"2025-01-15", 176}},
       "Walks: 176 walks at the end, aiming for 170 walks from 180 walks"},
      {__LINE__,
       "howItFeels",
       "week",
       80,
       std::nullopt,
       {{"2025-01-08", 60}, {"2025-01-15", 80}},
       "Walks: Good on average, aiming for good or better"},
      {__LINE__,
       "howMuch",
       "day",
       30,
       std::nullopt,
       {{"2025-01-08", 70}},
       "Walks: 70 walks a day on average, against 30 walks per day"},
  };
  // Each row rewrites the kind, period, target and start of the one measure, so one plan shape
  // covers every kind. For moveNumber the latest value (176) is shown against the start (180) and
  // target (170). For howItFeels, 60 and 80 average 70, which reads as Good. For doneOrNot, a
  // single 1 is done and no check-in is not done.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan::Plan plan = scoredGoal("2025-01-06", "2025-01-19", row.checkIns);
    plan.measures[0].kind = row.kind;
    plan.measures[0].period = row.period;
    plan.measures[0].target = row.target;
    plan.measures[0].start = row.start;
    const auto summary = summaryOf(plan);
    EXPECT_EQ(summary.lines, (std::vector<std::string>{row.expected}));
  }
}

TEST(GoalPagePace, HeadlineForEachStatus) {
  struct Row {
    int line;
    std::string status;
    std::optional<int> days;
    bool provisional;
    std::string state, expected;
  };
  const std::vector<Row> rows = {
      {__LINE__, "onPace", std::nullopt, false, "done", "This goal is done"},
      {__LINE__, "onPace", std::nullopt, false, "later", "This goal is waiting in Later"},
      {__LINE__, "none", std::nullopt, true, "active", "Your first week is under way"},
      {__LINE__, "none", std::nullopt, false, "active", "No check-in yet"},
      {__LINE__, "ahead", 3, false, "active", "You are 3 days ahead of pace"},
      {__LINE__, "behind", 1, false, "active", "You are 1 day behind pace"},
      {__LINE__, "behind", std::nullopt, false, "active", "The last two weeks came in under 70%"},
      {__LINE__, "onPace", std::nullopt, false, "active", "On pace"},
      {__LINE__, "done", std::nullopt, false, "active", "Done"},
  };
  // The goal's state comes before the pace status: with state "done" or "later", an onPace status
  // still gets the state's headline. A "none" status reads as a first week under way only when
  // provisional. "behind" counts days when it has them and otherwise names the last two weeks.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    scoring::Pace pace;
    pace.status = row.status;
    pace.days = row.days;
    EXPECT_EQ(paceHeadline(pace, row.provisional, row.state), row.expected);
  }
}

TEST(GoalPagePace, DetailForEachStatus) {
  struct Row {
    int line;
    std::string status, state;
    std::optional<int> days;
    std::optional<double> progress;
    bool anyScored;
    int streak;
    std::optional<std::string> expected;
  };
  const std::vector<Row> rows = {
      {__LINE__, "onPace", "done", std::nullopt, std::nullopt, true, 3,
       "This goal is marked as done."},
      {__LINE__, "none", "active", std::nullopt, std::nullopt, true, 0,
       "Last week has no check-in, so there is no pace to show. A check-in this week picks it up "
       "again."},
      {__LINE__, "none", "active", std::nullopt, std::nullopt, false, 0,
       "Your first full week of check-ins sets the pace."},
      {__LINE__, "done", "active", std::nullopt, std::nullopt, true, 0,
       "You reached your target. The rest is keeping it there."},
      {__LINE__, "behind", "active", 4, 0.4, true, 0,
       "40% of the way there, with 55% of the time gone."},
      {__LINE__, "behind", "active", std::nullopt, std::nullopt, true, 0,
       "One small change now can bring it back."},
      {__LINE__, "onPace", "active", std::nullopt, std::nullopt, true, 2,
       "Good or better for 2 weeks in a row."},
      {__LINE__, "onPace", "active", std::nullopt, std::nullopt, true, 1, std::nullopt},
  };
  // Elapsed is fixed at 0.55, so a progress of 0.4 reads as "40% of the way there, with 55% of the
  // time gone". anyScored separates a lapsed pace from one not yet set. An onPace streak of 1
  // gives no detail at all, while 2 gives one.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    scoring::Pace pace;
    pace.status = row.status;
    pace.days = row.days;
    pace.progress = row.progress;
    pace.elapsed = 0.55;
    plan::Goal g = scoring_fixture::goal("g1");
    g.state = row.state;
    EXPECT_EQ(paceDetail(pace, g, row.anyScored, row.streak), row.expected);
  }
}

TEST(GoalPagePanels, AdjustShowsForASlippingWeekButNotForASoSoOneOnPace) {
  struct Row {
    int line;
    double lastWeek;
    bool adjust;
  };
  // The week before was Good, so neither goal is behind on its last two weeks.
  for (const Row& row : std::vector<Row>{{__LINE__, 45, true}, {__LINE__, 65, false}}) {
    SCOPED_TRACE(row.line);
    // The goal runs to June 29, so it hasn't ended and the evaluation panel stays empty. Last week
    // scored 45 brings the adjust panel and 65 does not, with 90 the week before in both.
    const plan::Plan plan =
        scoredGoal("2025-01-06", "2025-06-29", {{"2025-02-18", 90}, {kLastMonday, row.lastWeek}});
    const Json page = pageOf(plan);
    EXPECT_EQ(page["evaluate"], nullptr);
    EXPECT_EQ(!page["adjust"].is_null(), row.adjust) << page["adjust"].dump();
  }
}

TEST(GoalPagePanels, AdjustWithoutAProposalOffersThreeChanges) {
  const plan::Plan plan =
      scoredGoal("2025-01-06", "2025-03-16", {{"2025-02-18", 90}, {kLastMonday, 45}});
  const Json adjust = pageOf(plan)["adjust"];
  EXPECT_EQ(adjust["text"],
            "Plans meet real life. Pick one change so this goal fits the weeks ahead.");
  EXPECT_EQ(adjust["proposal"], nullptr);
  ASSERT_EQ(adjust["rows"].size(), 3u);
  EXPECT_EQ(adjust["rows"][1]["line"], "Give it more time. It ends Mar 16 now, 11 days left.");
  EXPECT_EQ(adjust["rows"][2]["line"],
            "Make this week reachable. My target is 100 walks per week now.");
}

TEST(GoalPagePanels, AWaitingCourseCorrectionIsListedWholeWithItsWords) {
  plan::Plan plan = scoredGoal("2025-01-06", "2025-03-16", {{kLastMonday, 90}});
  plan::Proposal proposal;
  proposal.id = "p1";
  proposal.kind = "courseCorrection";
  proposal.goalId = "g1";
  proposal.reason = "Walks came in under target two weeks running.";
  auto option = [](const std::string& id, plan::Change change) {
    plan::ProposalOption o;
    o.id = id;
    o.label = "Option " + id;
    o.change = std::move(change);
    return o;
  };
  // One option for each change type. "gone" points at a measure that isn't in the plan, and
  // "batch" holds the add and the move.
  plan::Change add, move, target, gone, batch, none;
  add.type = "addAction";
  add.text = "Walk after lunch";
  move.type = "moveDate";
  move.endDate = "2025-04-13";
  target.type = "setTarget";
  target.measureId = "m1";
  target.target = 60;
  gone.type = "setTarget";
  gone.measureId = "nowhere";
  gone.target = 1;
  batch.type = "batch";
  batch.changes = std::vector<plan::Change>{add, move};
  none.type = "none";
  proposal.options = {option("a", add),  option("b", move),  option("c", target),
                      option("d", gone), option("e", batch), option("f", none)};
  plan.proposals.push_back(proposal);

  // On pace and Great last week: the waiting proposal alone brings the panel.
  const Json adjust = pageOf(plan)["adjust"];
  EXPECT_EQ(adjust["text"], "Walks came in under target two weeks running.");
  EXPECT_EQ(adjust["proposal"]["chip"], "Ostrel proposes");
  std::vector<Json> descriptions, toasts;
  for (const auto& o : adjust["proposal"]["options"]) {
    descriptions.push_back(o["description"]);
    toasts.push_back(o["toast"]);
  }
  // The move is described from the goal's own end date, and the target from the measure's current
  // target. The unknown measure falls back to "Changes my target.", the batch counts its changes,
  // and "none" has no description.
  EXPECT_EQ(descriptions, (std::vector<Json>{
                              "Adds \"Walk after lunch\" to this goal's Me Actions.",
                              "Moves the end date from Mar 16 to Apr 13.",
                              "My target becomes 60 walks per week. It is 100 walks per week now.",
                              "Changes my target.",
                              "Makes 2 changes to my plan.",
                              nullptr,
                          }));
  // The toast for the unknown measure still quotes its new target; batch and none just say
  // Approved.
  EXPECT_EQ(toasts,
            (std::vector<Json>{"Me Action added", "Date moved to Apr 13", "My target is now 60",
                               "My target is now 1", "Approved", "Approved"}));
}

TEST(GoalPagePanels, AnApprovedCourseCorrectionIsRememberedForTwoWeeks) {
  struct Row {
    int line;
    std::string today;
    std::string text;
  };
  const std::vector<Row> rows = {
      {__LINE__, "2025-03-04",
       "You adjusted the route today. Give it a little time, or make another change here."},
      {__LINE__, "2025-03-05",
       "You adjusted the route yesterday. Give it a little time, or make another change here."},
      {__LINE__, "2025-03-18",
       "You adjusted the route on Mar 4. Give it a little time, or make another change here."},
      {__LINE__, "2025-03-19",
       "Plans meet real life. Pick one change so this goal fits the weeks ahead."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // Scored under 70 the two weeks before each day: the panel shows throughout.
    std::vector<std::pair<std::string, double>> low;
    // Both weeks before each day are scored 30, so the panel shows on every row and only its text
    // changes.
    for (const auto& monday : dates::pastWeekStarts(2, row.today)) low.push_back({monday, 30});
    plan::Plan plan = scoredGoal("2025-01-06", "2025-06-29", low);
    plan::Proposal approved;
    approved.kind = "courseCorrection";
    approved.goalId = "g1";
    approved.state = "approved";
    // Noon on Mar 4 in milliseconds: the day number times 86,400,000 plus 12 hours. The cast comes
    // first so the product is computed in plan::Moment. The approval is called today on Mar 4 and
    // yesterday on Mar 5, and by date through Mar 18, fourteen days on. By Mar 19 the panel is
    // back to its usual text.
    approved.decidedAt =
        static_cast<plan::Moment>(*dates::dayNumber("2025-03-04")) * 86400000 + 12 * 3600000;
    plan.proposals.push_back(approved);
    EXPECT_EQ(pageOf(plan, row.today)["adjust"]["text"], row.text);
  }
}

TEST(GoalPageSettings, LengthHintReadsWholeWeeksAsTheLengthsOffered) {
  struct Row {
    int line;
    std::string end;
    Json hint, problem;
  };
  const std::vector<Row> rows = {
      {__LINE__, "2025-03-03", "2 months in all. 26 days left.", nullptr},
      {__LINE__, "2025-01-15", "9 days in all. Ended.", nullptr},
      {__LINE__, "2025-01-13", "1 week in all. Ended.", nullptr},
      {__LINE__, "2025-01-06", nullptr, "Pick an end date after the start, Jan 6."},
      {__LINE__, "2025-02", nullptr, "Pick an end date after the start, Jan 6."},
  };
  const plan::Plan plan = scoredGoal("2025-01-06", "2025-03-02", {});
  // Today is Feb 5 for every row. Jan 6 to Mar 3 is 56 days, eight whole weeks, read as 2 months,
  // with 26 days left. Ending Jan 15 gives 9 days, and ending Jan 13 gives exactly 1 week; both
  // are past. An end on the start day, or a date that can't be read, gets the problem instead of a
  // hint.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    SettingsForm form{"  Walk  ", "", "", "", row.end, "weekly", {}};
    const Json settings = goalSettingsJson(plan, plan.goals[0], form, "2025-02-05");
    EXPECT_EQ(settings["endDateHint"], row.hint);
    EXPECT_EQ(settings["problems"]["endDate"], row.problem);
    // A record is built only when there is no problem, and it carries the name with its spaces
    // trimmed.
    EXPECT_EQ(settings["record"].is_null(), !row.problem.is_null());
    if (!settings["record"].is_null()) {
      EXPECT_EQ(settings["record"]["name"], "Walk");
    }
  }
  // A name of spaces only trims to nothing and is refused, so no record is built.
  SettingsForm blank{"  ", "", "", "", "2025-03-03", "weekly", {}};
  const Json settings = goalSettingsJson(plan, plan.goals[0], blank, "2025-02-05");
  EXPECT_EQ(settings["problems"]["name"], "Give the goal a short name.");
  EXPECT_EQ(settings["record"], nullptr);
  EXPECT_EQ(settings["subtitle"], "Healthy Me. Started Jan 6.");
}

TEST(GoalPageSettings, MakingActiveIsRefusedOnlyWithSixOthersActive) {
  plan::Plan plan = scoredGoal("2025-01-06", "2025-03-02", {});
  plan.goals[0].state = "later";
  // The goal itself is in Later, and the six added fixture goals count toward the limit as they
  // are. Marking one of them done leaves five, and the refusal lifts.
  for (int i = 0; i < 6; ++i) plan.goals.push_back(scoring_fixture::goal("o" + std::to_string(i)));
  EXPECT_TRUE(scorecardFullFor(plan, plan.goals[0]));
  EXPECT_EQ(pageOf(plan)["notice"]["scorecardFull"], true);
  plan.goals.back().state = "done";
  EXPECT_FALSE(scorecardFullFor(plan, plan.goals[0]));
}

TEST(GoalPageMoveDate, AnEndedGoalCountsFromToday) {
  const plan::Plan plan = scoredGoal("2025-01-06", "2025-02-23", {});
  // The goal ended Feb 23, so the default date counts from kToday: four weeks gives Apr 2 with 28
  // days left, the first chip two weeks gives Mar 19, and the third chip eight weeks gives Apr 30.
  const Json move = moveDateJson(plan.goals[0], std::nullopt, kToday);
  EXPECT_EQ(move["date"], "2025-04-02");
  EXPECT_EQ(move["chips"][0], (Json{{"label", "2 weeks later"}, {"date", "2025-03-19"}}));
  EXPECT_EQ(move["chips"][2]["date"], "2025-04-30");
  EXPECT_EQ(move["hint"], "Ends Apr 2. 28 days left. Check-ins and scores stay as they are.");
  EXPECT_EQ(move["subtitle"], "Walk more ends Feb 23 now.");
  // A running goal counts from its end date; an earlier date is allowed, a past one says so.
  const plan::Plan running = scoredGoal("2025-01-06", "2025-03-16", {});
  // Mar 16 plus four weeks gives Apr 13.
  EXPECT_EQ(moveDateJson(running.goals[0], std::nullopt, kToday)["date"], "2025-04-13");
  EXPECT_EQ(moveDateJson(running.goals[0], "2025-03-01", kToday)["hint"],
            "Ends Mar 1. That day has passed. Check-ins and scores stay as they are.");
  // A date on the start day is refused and produces no toast.
  const Json bad = moveDateJson(running.goals[0], "2025-01-06", kToday);
  EXPECT_EQ(bad["problem"], "Pick a date after the start, Jan 6.");
  EXPECT_EQ(bad["toast"], nullptr);
}

TEST(GoalPageAnswer, FirstWeekWithCheckInsHasNoFaceAndASoFarChip) {
  // The goal starts this Monday with a single check-in of 40, so the week is still under way.
  const plan::Plan plan = scoredGoal(kThisMonday, "2025-04-27", {{kThisMonday, 40}});
  const Json page = pageOf(plan);
  EXPECT_EQ(page["hero"]["headline"], "Your first week is under way");
  EXPECT_EQ(page["hero"]["face"], nullptr);
  EXPECT_EQ(page["hero"]["status"], (Json{{"kind", "soFar"}, {"text", "40% so far this week"}}));
  EXPECT_EQ(page["strip"]["rank"], "1 of 1");
  // From kToday to the Apr 27 end is 53 days, and rank "1 of 1" comes from the plan's only goal.
  EXPECT_EQ(page["words"]["checkIn"], "Once a week. 53 days left.");
  // pageOf defaults to kToday, so passing it explicitly must give the same page.
  EXPECT_EQ(pageOf(plan, kToday).dump(), page.dump());
}

TEST(GoalPageAnswer, AGoalNoLongerInThePlanHasNoPage) {
  const plan::Plan plan = scoredGoal("2025-01-06", "2025-03-02", {});
  scoring::ScoringCache cache;
  cache.sync(plan, kToday);
  // An id that isn't in the plan gives null rather than an empty page.
  EXPECT_EQ(goalPageJson(cache, plan, "gone"), nullptr);
}

}  // namespace
}  // namespace tovrika::views::goal::page_tests
