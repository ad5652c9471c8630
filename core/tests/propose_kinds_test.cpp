/*
 * Checks, kind by kind, the proposals a run raises from a plan built with the shared propose
 * helpers. It covers how a measure's target eases and when each proposal kind appears: course
 * correction, balance, evaluation, vital few, weekly review, check-in nudge and new goal. It also
 * checks the key, title, reason, option labels and changes each proposal carries. Most tests build
 * goals with scoredGoal, call run() and keep one kind with ofKind, so index checks such as
 * corrections[0] rely on the order run() returns. Table tests reset the plan per row and tag
 * failures with the row's source line through SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include "goals/library/library.h"
#include "guidance/lower_target.h"
#include "propose_fixture.h"

namespace tovrika::guidance::propose_kinds_tests {
namespace {

using namespace propose_fixture;

// lowerTarget returns the eased target for a draft measure, or nothing when its kind cannot ease.
// The rows work as examples: howOften 7 gives 5, howMuch 10000 gives 7500, howItFeels drops by 20
// so 40 gives 20 and 20 gives nothing, and a stayUnder limit rises instead, so 40 gives 45 and 0
// gives 1.
TEST(ProposeLowerTarget, EachKindEasesByItsOwnStep) {
  struct Row {
    // Holds __LINE__ so SCOPED_TRACE can name the failing row.
    int line;
    std::string kind;
    double target;
    // Empty when no eased target is expected for that kind and value.
    std::optional<double> lower;
  };
  const Row rows[] = {
      {__LINE__, "howOften", 4, 3},
      {__LINE__, "howOften", 7, 5},
      {__LINE__, "howOften", 1, std::nullopt},
      {__LINE__, "howMuch", 10000, 7500},
      {__LINE__, "howMuch", 2, 1.5},
      {__LINE__, "howMuch", 1, std::nullopt},
      {__LINE__, "howMuch", 30, 25},
      {__LINE__, "howMuch", 150000, 112500},
      {__LINE__, "howItFeels", 80, 60},
      {__LINE__, "howItFeels", 40, 20},
      {__LINE__, "howItFeels", 20, std::nullopt},
      {__LINE__, "stayUnder", 3, 4},
      {__LINE__, "stayUnder", 40, 45},
      {__LINE__, "stayUnder", 1200, 1450},
      {__LINE__, "stayUnder", 0, 1},
      {__LINE__, "moveNumber", 64, std::nullopt},
      {__LINE__, "doneOrNot", 1, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // Only kind and target are set; every other field keeps its default.
    plan::DraftMeasure measure;
    measure.kind = row.kind;
    measure.target = row.target;
    EXPECT_EQ(lowerTarget(measure), row.lower);
  }
}

// Gives the fixture's plan and helpers a suite name of their own for these tests.
class ProposeKinds : public ProposeTest {};

// Two goals reach a course correction by different routes, and the reason text and the number of
// options follow from which route applies and which changes fit.
TEST_F(ProposeKinds, ACourseCorrectionSaysWhyAndCountsItsWays) {
  // 35 last week after 80: on pace, yet Off course.
  scoredGoal("g1", 35, 80);
  // Behind pace by its reading, without a score last week, with every step taken and a
  // measure whose target cannot ease.
  plan::Goal& behind = addGoal("g2", "people");
  // With start 0, target 100 and a single check-in of 10 today, this window puts g2 at 24 days
  // behind pace by its reading.
  behind.startDate = "2025-02-03";
  behind.endDate = "2025-04-04";
  // moveNumber is a kind lowerTarget never eases, so g2 cannot get a "Lower my target" option.
  addMeasure("g2", "m-g2", "moveNumber", 100, "get").start = 0;
  checkIn("m-g2", kToday, 10);
  // Each Me Do id is built from its text, so the three entries stay distinct.
  for (const char* step : {"Pick the smallest next step and do it today",
                           "Put 15 minutes for this goal on my calendar",
                           "Tell one person what I am working toward"}) {
    plan::MeDo meDo;
    meDo.id = std::string("d-") + step;
    meDo.item = step;
    plan.meDos.push_back(meDo);
  }
  // The general steps are all on the to-do list already, so neither goal gets one.
  const auto corrections = ofKind(run(), "courseCorrection");
  // The checks below expect g1's correction before g2's.
  ASSERT_EQ(corrections.size(), 2u);

  const plan::Proposal& offCourse = corrections[0];
  EXPECT_EQ(offCourse.goalId, "g1");
  EXPECT_EQ(offCourse.scorecardId, "healthy");
  // The key joins the goal id and the month; the property test holds every run to raising any key
  // only once.
  EXPECT_EQ(offCourse.key, "course:g1:2025-03");
  EXPECT_EQ(offCourse.title, "Adjust the route: Goal g1");
  EXPECT_EQ(offCourse.reason,
            "Last week was Off course at 35%, so here are two ways to adjust the route.");
  EXPECT_EQ(labelsOf(offCourse), (std::vector<std::string>{"Move the date", "Lower my target"}));
  EXPECT_EQ(offCourse.options[0].change.endDate, "2026-01-26");
  EXPECT_EQ(offCourse.options[1].change.measureId, "m-g1");
  // 75 is the eased target of g1's measure, found the same way as in the lowerTarget rows.
  EXPECT_EQ(offCourse.options[1].change.target, 75);

  const plan::Proposal& slipping = corrections[1];
  EXPECT_EQ(slipping.goalId, "g2");
  // With no score last week, g2 has no Off course part, so the reason names only the pace and
  // counts "one" way.
  EXPECT_EQ(slipping.reason,
            "This goal is 24 days behind pace, so here is one way to adjust the route.");
  EXPECT_EQ(labelsOf(slipping), (std::vector<std::string>{"Move the date"}));
  EXPECT_EQ(slipping.options[0].change.type, "moveDate");
  // 2025-05-02 is 28 days after the 2025-04-04 end date set above.
  EXPECT_EQ(slipping.options[0].change.endDate, "2025-05-02");
}

// A goal that is both Off course and behind pace gets a reason naming both, and a stayUnder
// measure turns the target option into a raised limit.
TEST_F(ProposeKinds, ACourseCorrectionWithBothPartsOffersAllThreeWays) {
  scoredGoal("g1", 30, 50);
  // Gives the goal's existing measure the "get" role, so the stayUnder measure added next is the
  // one the limit option works on.
  plan.measures.back().role = "get";
  addMeasure("g1", "limit", "stayUnder", 40);  // the first "do" measure, not yet checked in
  const auto corrections = ofKind(run(), "courseCorrection");
  ASSERT_EQ(corrections.size(), 1u);
  EXPECT_EQ(corrections[0].reason,
            "Last week was Off course at 30% and this goal is behind pace, so here are three "
            "ways to adjust the route.");
  // No Me Do holds the general steps here, so "Add a Me Action" leads the options.
  EXPECT_EQ(labelsOf(corrections[0]),
            (std::vector<std::string>{"Add a Me Action", "Move the date", "Raise my limit"}));
  EXPECT_EQ(corrections[0].options[0].change.kind, "task");
  EXPECT_EQ(corrections[0].options[2].change.measureId, "limit");
  // 45 is lowerTarget's stayUnder step from 40, as in the first test's table.
  EXPECT_EQ(corrections[0].options[2].change.target, 45);
}

// A correction needs a last-week score that rounds below 40, or the goal being behind pace. A goal
// whose end date has passed is evaluated instead, and a goal with no scores gets nothing.
TEST_F(ProposeKinds, NoCourseCorrectionForAGoalOnItsWayOrOutOfTime) {
  struct Row {
    int line;
    std::optional<double> lastWeek, weekBefore;
    std::string endDate;
    bool raised;
  };
  const Row rows[] = {
      {__LINE__, 40, 80, "2025-12-29", false},  // 40 is Slipping, not off course
      {__LINE__, 39.4, 80, "2025-12-29", true},
      {__LINE__, 39.5, 80, "2025-12-29", false},  // rounds to 40
      {__LINE__, 60, 60, "2025-12-29", true},     // behind pace
      {__LINE__, 60, 60, kToday, true},           // the end date itself still counts
      {__LINE__, 20, 20, "2025-03-04", false},    // ended: evaluated instead
      {__LINE__, std::nullopt, std::nullopt, "2025-12-29", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // Each row starts from a fresh plan, so goals from earlier rows cannot add corrections.
    plan = plan::newPlan();
    scoredGoal("g1", row.lastWeek, row.weekBefore).endDate = row.endDate;
    EXPECT_EQ(ofKind(run(), "courseCorrection").size(), row.raised ? 1u : 0u);
  }
}

// The balance proposal goes to the scorecard furthest behind the leader, uses that scorecard's
// setup name when it has one, and points at its lowest-scoring goal.
TEST_F(ProposeKinds, TheBalanceNamesTheLaggingScorecardAndHelpsItsSlippingGoal) {
  struct Row {
    int line;
    std::optional<std::string> moneyName;  // a renamed scorecard
    std::string title, reason, open;
  };
  const Row rows[] = {
      {__LINE__, std::nullopt, "Money and Me is 30 points behind Healthy Me",
       "Healthy Me was 80% last week and Money and Me was 50%, so one small step for Money "
       "and Me could even things out.",
       "Open Money and Me"},
      {__LINE__, "Cash", "Cash is 30 points behind Healthy Me",
       "Healthy Me was 80% last week and Cash was 50%, so one small step for Cash could even "
       "things out.",
       "Open Cash"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan = plan::newPlan();
    // Healthy leads at 80 and money, at 50, trails it by 30 points; people at 70 is not the
    // laggard.
    scoredGoal("h", 80, 80, "healthy");
    scoredGoal("p", 70, 70, "people");
    scoredGoal("m1", 70, 70, "money", 1);
    scoredGoal("m2", 10, 10, "money", 2);  // the one that slips; money scores (140 + 10) / 3
    // A dismissed vital-few proposal for this week keeps that kind out of the run.
    addProposal("vitalFew", std::string("vital:") + kThisMonday, "dismissed");
    // The unscored "better" scorecard is not treated as the laggard.
    addGoal("b", "better");  // no score
    if (row.moneyName) {
      plan::ScorecardSetup setup;
      setup.name = *row.moneyName;
      setup.question = "Q";
      setup.hue = "green";
      // Only money gets a setup, so healthy keeps its default name in the title.
      plan.scorecards = plan::Map<plan::ScorecardSetup>{{"money", setup}};
    }
    const auto balance = ofKind(run(), "balance");
    ASSERT_EQ(balance.size(), 1u);
    // The key joins the lagging scorecard and the month.
    EXPECT_EQ(balance[0].key, "balance:money:2025-03");
    EXPECT_EQ(balance[0].title, row.title);
    EXPECT_EQ(balance[0].reason, row.reason);
    EXPECT_EQ(balance[0].scorecardId, "money");
    EXPECT_EQ(balance[0].goalId, "m2");
    EXPECT_EQ(labelsOf(balance[0]), (std::vector<std::string>{"Add a Me Do", row.open}));
    EXPECT_EQ(balance[0].options[0].change.goalId, "m2");
    EXPECT_EQ(balance[0].options[0].change.scorecards, (std::vector<std::string>{"money"}));
    // The second option opens the scorecard through a route built from its id.
    EXPECT_EQ(balance[0].options[1].change.route, "scorecard.money");
  }
}

// Scores are rounded before the gap is measured, and a gap of 25 is the first that raises a
// balance.
TEST_F(ProposeKinds, NoBalanceUnderTheTiltLine) {
  scoredGoal("h", 80.4, 80.4, "healthy");
  scoredGoal("m", 55.5, 55.5, "money");  // 80 - 56 = 24
  EXPECT_TRUE(ofKind(run(), "balance").empty());
  // Raising this check-in to 80.5 lifts the leader's rounded score to 81, which widens the gap to
  // 25.
  plan.checkIns[1].value = 80.5;  // 81 - 56 = 25
  EXPECT_EQ(ofKind(run(), "balance").size(), 1u);
}

// Each of the seven ended goals qualifies for an evaluation, yet a run raises at most six
// proposals. All six places go to evaluations in goal order, so g7 and every other kind are left
// out.
TEST_F(ProposeKinds, SevenEndedGoalsRaiseSixEvaluationsAndNothingElse) {
  for (int i = 1; i <= 7; ++i) {
    scoredGoal("g" + std::to_string(i), 20, 20, "healthy", i).endDate = "2025-03-01";
  }
  const auto raised = run();
  ASSERT_EQ(raised.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const std::string id = "g" + std::to_string(i + 1);
    EXPECT_EQ(raised[i].kind, "evaluate");
    // An evaluation key ends with the goal's end date instead of a month.
    EXPECT_EQ(raised[i].key, "evaluate:" + id + ":2025-03-01");
    EXPECT_EQ(raised[i].title, "Time to evaluate: Goal " + id);
    EXPECT_EQ(raised[i].goalId, id);
    EXPECT_EQ(raised[i].scorecardId, "healthy");
  }
  // The reason shows the end date in short form, so 2025-03-01 reads Mar 1.
  EXPECT_EQ(raised[0].reason,
            "Its Evaluate over period ended Mar 1, so a look at what it came to decides what "
            "happens next: done, more time, or set aside.");
  EXPECT_EQ(labelsOf(raised[0]), (std::vector<std::string>{"Open the goal"}));
  EXPECT_EQ(raised[0].options[0].change.route, "goal.g1");
}

// The title and label count the picks, up to three. The reason says "scored lowest" only when
// every pick has a score.
TEST_F(ProposeKinds, TheVitalFewNameTheirCountAndWhetherEveryPickWasScored) {
  struct Row {
    int line;
    std::vector<std::optional<double>> scores;
    std::string title, reason, label;
  };
  // With scores 50, none, 90 and 10 the picks are 10, 50 and 90: an unscored goal comes after
  // every scored one, so that reason still says "scored lowest".
  const Row rows[] = {
      {__LINE__,
       {50},
       "One small step for this week",
       "This goal scored lowest last week, so one small step on it is the quickest way to lift "
       "your scores.",
       "Add 1 Me Do"},
      {__LINE__,
       {50, 60},
       "Two small steps for this week",
       "These two goals scored lowest last week, so one small step on each is the quickest way "
       "to lift your scores.",
       "Add 2 Me Dos"},
      {__LINE__,
       {50, std::nullopt, 90, 10},
       "Three small steps for this week",
       "These three goals scored lowest last week, so one small step on each is the quickest "
       "way to lift your scores.",
       "Add 3 Me Dos"},
      {__LINE__,
       {50, std::nullopt},
       "Two small steps for this week",
       "One small step on each of these goals is the most likely way to move your scores this "
       "week.",
       "Add 2 Me Dos"},
      {__LINE__,
       {std::nullopt},
       "One small step for this week",
       "One small step on this goal is the most likely way to move your scores this week.",
       "Add 1 Me Do"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan = plan::newPlan();
    for (std::size_t i = 0; i < row.scores.size(); ++i) {
      const std::string id = "g" + std::to_string(i + 1);
      // Every goal scored 90 the week before; the last argument gives g1 rank 1, g2 rank 2 and so
      // on.
      scoredGoal(id, row.scores[i], 90, "healthy", static_cast<double>(i + 1));
    }
    const auto vital = ofKind(run(), "vitalFew");
    ASSERT_EQ(vital.size(), 1u);
    // One vital-few proposal per week, keyed by this week's Monday.
    EXPECT_EQ(vital[0].key, std::string("vital:") + kThisMonday);
    EXPECT_EQ(vital[0].title, row.title);
    EXPECT_EQ(vital[0].reason, row.reason);
    EXPECT_EQ(labelsOf(vital[0]), (std::vector<std::string>{row.label}));
    // Its single option is a batch that holds one change per pick.
    EXPECT_EQ(vital[0].options[0].change.type, "batch");
  }
}

// Picks take the three lowest scores across all scorecards, and a tie goes to the lower rank. An
// unscored goal is left out once three scored goals exist.
TEST_F(ProposeKinds, TheVitalFewTakeTheLowestScoresThenRankAndCountInEveryScorecard) {
  scoredGoal("g1", 80, 90, "healthy", 1);
  scoredGoal("g2", std::nullopt, 90, "healthy", 2);
  scoredGoal("g3", 40, 90, "people", 2);
  scoredGoal("g4", 40, 90, "money", 1);
  scoredGoal("g5", 60, 90, "better", 1).alsoIn = {"healthy", "people", "money"};
  // vitalFewPicks is called directly with a fresh scoring index, so the picks themselves can be
  // read.
  const auto index = scoring::buildScoringIndex(plan.goals, plan.measures, plan.checkIns);
  const auto picks = vitalFewPicks(plan, index, kToday);
  ASSERT_EQ(picks.size(), 3u);
  EXPECT_EQ(picks[0].goalId, "g4");  // 40 and rank 1 before 40 and rank 2
  EXPECT_EQ(picks[1].goalId, "g3");
  // A pick lists its home scorecard first, then its alsoIn scorecards in their own order.
  EXPECT_EQ(picks[2].goalId, "g5");
  EXPECT_EQ(picks[2].scorecards,
            (std::vector<std::string>{"better", "healthy", "people", "money"}));
}

// A review is raised once some week has a score, unless this week's Monday is already in
// reviewsDone. A review done for last Monday does not stop it.
TEST_F(ProposeKinds, TheReviewWaitsForAScoredWeekAndStopsOnceDone) {
  struct Row {
    int line;
    std::vector<std::string> reviewsDone;
    bool scored, raised;
  };
  const Row rows[] = {
      {__LINE__, {}, true, true},
      {__LINE__, {kLastMonday}, true, true},
      {__LINE__, {kThisMonday}, true, false},
      {__LINE__, {}, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan = plan::newPlan();
    plan.reviewsDone = row.reviewsDone;
    // Only the week before is scored, and that alone is enough to raise the review.
    scoredGoal("g1", std::nullopt, row.scored ? std::optional<double>(90) : std::nullopt);
    const auto review = ofKind(run(), "weeklyReview");
    ASSERT_EQ(review.size(), row.raised ? 1u : 0u);
    if (!row.raised) continue;
    EXPECT_EQ(review[0].key, std::string("review:") + kThisMonday);
    EXPECT_EQ(review[0].title, "Your weekly review is ready");
    EXPECT_EQ(review[0].reason,
              "Last week is complete, so five minutes now shows what moved, what slipped and "
              "what to adjust.");
    EXPECT_EQ(labelsOf(review[0]), (std::vector<std::string>{"Start the review"}));
    EXPECT_EQ(review[0].options[0].change.route, "review");
  }
}

// The nudge counts days from the latest check-in on or before today, else from the earliest start,
// and a two-day gap is too soon while three is enough. It names as many due check-ins as the
// active goals have measures.
TEST_F(ProposeKinds, TheCheckInNudgeCountsFromTheLastCheckInElseTheEarliestStart) {
  struct Row {
    int line;
    std::vector<std::string> checkInDates;
    std::string start;
    int measures;
    std::string reason;  // empty: no nudge
  };
  const Row rows[] = {
      {__LINE__,
       {kLastMonday},
       "2024-06-03",
       1,
       "Your last check-in was 9 days ago and 1 check-in is due, so one tap each brings your "
       "scores up to date."},
      {__LINE__,
       {kLastMonday, "2025-03-02"},
       "2024-06-03",
       2,
       "Your last check-in was 3 days ago and 2 check-ins are due, so one tap each brings your "
       "scores up to date."},
      {__LINE__, {"2025-03-03"}, "2024-06-03", 2, ""},  // two days: too soon
      {__LINE__,
       {"2025-03-20"},
       "2025-02-26",
       1,  // a later date is not the last one
       "1 check-in is due and none is logged yet, so one tap each gets your scores started."},
      {__LINE__,
       {},
       "2025-02-26",
       2,
       "2 check-ins are due and none is logged yet, so one tap each gets your scores started."},
      {__LINE__, {}, "2025-03-04", 1, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan = plan::newPlan();
    // g1 is the only active goal, so its measures set the count of due check-ins.
    addGoal("g1").startDate = row.start;
    for (int m = 1; m <= row.measures; ++m) addMeasure("g1", "m" + std::to_string(m));
    // A second goal that is not active: its start and check-ins count for nothing but the date.
    addGoal("g2").state = "later";
    addMeasure("g2", "m-later");
    for (const auto& date : row.checkInDates) checkIn("m-later", date, 1);
    const auto nudge = ofKind(run(), "checkInNudge");
    ASSERT_EQ(nudge.size(), row.reason.empty() ? 0u : 1u);
    if (row.reason.empty()) continue;
    EXPECT_EQ(nudge[0].reason, row.reason);
    EXPECT_EQ(nudge[0].title, "Time for a check-in");
    EXPECT_EQ(nudge[0].key, std::string("nudge:") + kThisMonday);
    EXPECT_EQ(labelsOf(nudge[0]), (std::vector<std::string>{"Check in now"}));
    // The option carries a change of type "none", so approving it alters nothing in the plan.
    EXPECT_EQ(nudge[0].options[0].change.type, "none");
  }
}

// Looks up a library goal's name by id, both for expected labels and for held goals linked by name
// alone.
std::string nameOf(const std::string& libraryId) {
  return goals::libraryGoal(libraryId)->name;
}

// Ideas for a set-up scorecard with no active goal are library goals not yet in the plan. They are
// ordered by how low the user rated the statements their topics fit, and the second idea is about
// another main topic while one is left.
TEST_F(ProposeKinds, ANewGoalFitsTheStatementsRatedLowest) {
  struct Row {
    int line;
    plan::Map<double> answers;
    std::vector<std::string> inPlan;  // library goals already in the plan
    std::vector<std::string> ideas;
    std::string reasonEnd;
  };
  const Row rows[] = {
      // No answers: library order, the second idea about another main topic.
      {__LINE__,
       {},
       {},
       {"m-ask-for-pay-review", "m-track-spending"},
       "here are two ideas to start with."},
      {__LINE__,
       {{"s-m-06", -10}, {"s-m-04", -5}},
       {},
       {"m-pay-down-a-debt", "m-save-every-week"},
       "here are two ideas that fit the statements you rated lowest."},
      // The lowest answer of a topic counts; the next saving goal shares the first tag.
      {__LINE__,
       {{"s-m-04", -10}, {"s-m-05", 5}},
       {},
       {"m-save-every-week", "m-ask-for-pay-review"},
       "here are two ideas that fit the statements you rated lowest."},
      // An unrated topic counts as 0, so a goal with one keeps its place.
      {__LINE__,
       {{"s-m-08", 10}},
       {},
       {"m-ask-for-pay-review", "m-track-spending"},
       "here are two ideas to start with."},
      // Only ideas about one topic left: simply the next one.
      {__LINE__,
       {},
       {"m-ask-for-pay-review", "m-grow-earning-skills", "m-track-spending", "m-simple-budget",
        "m-eating-out-limit", "m-pause-before-buying", "m-give-weekly", "m-save-every-week",
        "m-rainy-day-fund", "m-pay-down-a-debt", "m-no-spend-days", "m-trim-subscriptions"},
       {"m-side-project-income", "m-sell-unused-things"},
       "here are two ideas to start with."},
      {__LINE__,
       {{"s-m-08", -5}},
       {"m-ask-for-pay-review", "m-grow-earning-skills", "m-track-spending", "m-simple-budget",
        "m-eating-out-limit", "m-pause-before-buying", "m-give-weekly", "m-save-every-week",
        "m-rainy-day-fund", "m-pay-down-a-debt", "m-no-spend-days", "m-trim-subscriptions",
        "m-sell-unused-things"},
       {"m-side-project-income"},
       "here is one idea that fit the statements you rated lowest."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan = plan::newPlan();
    plan.profile.scorecardsSetUp = {"money"};
    // Ratings below zero move ideas forward; a positive rating alone leaves library order.
    plan.assessment = row.answers;
    for (const auto& id : row.inPlan) {
      // Held in any state, linked by id or by name alone.
      plan::Goal& held = addGoal("held-" + id, "money");
      held.state = "done";
      // The goal count alternates the link: an odd count sets libraryId, an even one only a name
      // with a period appended, which must still match the library goal.
      if (plan.goals.size() % 2) {
        held.libraryId = id;
      } else {
        held.name = nameOf(id) + ".";
      }
    }
    const auto newGoal = ofKind(run(), "newGoal");
    ASSERT_EQ(newGoal.size(), 1u);
    EXPECT_EQ(newGoal[0].key, "newgoal:money:2025-03");
    EXPECT_EQ(newGoal[0].scorecardId, "money");
    EXPECT_EQ(newGoal[0].title, "A goal to consider for Money and Me");
    // The ending says "one idea" or "two ideas", and "fit the statements you rated lowest" only
    // when a negative rating shaped the order.
    EXPECT_EQ(newGoal[0].reason, "Money and Me has no active goal yet, so " + row.reasonEnd);
    std::vector<std::string> labels, drafts;
    for (const auto& id : row.ideas) labels.push_back("Add goal: " + nameOf(id));
    EXPECT_EQ(labelsOf(newGoal[0]), labels);
    for (const auto& option : newGoal[0].options) {
      EXPECT_EQ(option.change.type, "addGoal");
      // Each option carries a goal draft whose libraryId names the idea.
      drafts.push_back(option.change.draft->libraryId.value_or(""));
    }
    EXPECT_EQ(drafts, row.ideas);
  }
}

// Only a scorecard set up in the profile gets a new-goal idea. It gets one only while no active
// goal has it as its home scorecard and the library still has a goal for it that is not in the
// plan.
TEST_F(ProposeKinds, ANewGoalOnlyForASetUpScorecardWithoutAnActiveGoalOfItsOwn) {
  struct Row {
    int line;
    std::string goalScorecard, goalState;
    std::vector<std::string> alsoIn;
    bool allInPlan, raised;
  };
  const Row rows[] = {
      {__LINE__, "", "", {}, false, true},
      {__LINE__, "money", "active", {}, false, false},
      {__LINE__, "money", "later", {}, false, true},
      {__LINE__, "healthy", "active", {"money"}, false, true},  // only also counts there
      {__LINE__, "", "", {}, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan = plan::newPlan();
    plan.profile.scorecardsSetUp = {"money"};
    if (!row.goalScorecard.empty()) {
      plan::Goal& goal = addGoal("g1", row.goalScorecard);
      goal.state = row.goalState;
      goal.alsoIn = row.alsoIn;
    }
    if (row.allInPlan) {
      for (const auto& library : goals::libraryGoals()) {
        if (library.scorecardId == "money")
          addGoal("l-" + library.id, "money").libraryId = library.id;
      }
      // Done goals still hold their library ids, so no idea is left to suggest.
      for (auto& goal : plan.goals) goal.state = "done";
    }
    EXPECT_EQ(ofKind(run(), "newGoal").size(), row.raised ? 1u : 0u);
  }
  // A scorecard not set up gets none.
  plan = plan::newPlan();
  // With only healthy set up, the one idea is for healthy and none is raised for money.
  plan.profile.scorecardsSetUp = {"healthy"};
  const auto raised = ofKind(run(), "newGoal");
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].scorecardId, "healthy");
}

}  // namespace
}  // namespace tovrika::guidance::propose_kinds_tests
