#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <set>

#include "plan/actions.h"
#include "plan/local_noon.h"
#include "propose_fixture.h"

namespace tovrika::guidance::propose_admission_tests {
namespace {

using namespace propose_fixture;

class ProposeAdmission : public ProposeTest {
 protected:
  // Two goals off course, a scored week and a lapse in check-ins: a run raises two course
  // corrections, the vital few, the review and the nudge.
  void SetUp() override {
    ProposeTest::SetUp();
    scoredGoal("g1", 10, 10);
    scoredGoal("g2", 20, 20, "people");
  }

  std::vector<std::string> keysOf(const std::vector<plan::Proposal>& list) const {
    std::vector<std::string> out;
    for (const auto& proposal : list) out.push_back(proposal.key);
    return out;
  }
};

TEST_F(ProposeAdmission, ASecondRunRaisesNothingNew) {
  const auto first = run();
  EXPECT_EQ(keysOf(first),
            (std::vector<std::string>{"course:g1:2025-03", "course:g2:2025-03", "vital:2025-03-03",
                                      "review:2025-03-03", "nudge:2025-03-03"}));
  plan::Json list = plan::Json::array();
  for (const auto& proposal : first) list.push_back(plan::toJson(proposal));
  auto raised = plan::dispatchAction(plan, "raiseProposals", {{"list", list}});
  ASSERT_TRUE(raised.ok()) << raised.error();
  EXPECT_EQ(raised.value().value, 5);
  EXPECT_TRUE(run().empty());
}

TEST_F(ProposeAdmission, KnownKeysAndOpenSubjectsHoldBackTheirKind) {
  struct Row {
    int line;
    std::string kind, key, state;
    std::optional<std::string> goalId, scorecardId;
    std::vector<std::string> keys;  // what the run raises then
  };
  const std::vector<std::string> all = {"course:g1:2025-03", "course:g2:2025-03",
                                        "vital:2025-03-03", "review:2025-03-03",
                                        "nudge:2025-03-03"};
  const Row rows[] = {
      // Dismissed or approved, a key is remembered for as long as its proposal stays.
      {__LINE__,
       "courseCorrection",
       "course:g1:2025-03",
       "dismissed",
       "g1",
       std::nullopt,
       {"course:g2:2025-03", "vital:2025-03-03", "review:2025-03-03", "nudge:2025-03-03"}},
      {__LINE__,
       "weeklyReview",
       "review:2025-03-03",
       "approved",
       std::nullopt,
       std::nullopt,
       {"course:g1:2025-03", "course:g2:2025-03", "vital:2025-03-03", "nudge:2025-03-03"}},
      // An old key decided does not hold back a new one.
      {__LINE__, "courseCorrection", "course:g1:2025-02", "dismissed", "g1", std::nullopt, all},
      // Still waiting for the same goal: the new month's key waits too.
      {__LINE__,
       "courseCorrection",
       "course:g1:2025-02",
       "waiting",
       "g1",
       std::nullopt,
       {"course:g2:2025-03", "vital:2025-03-03", "review:2025-03-03", "nudge:2025-03-03"}},
      {__LINE__, "courseCorrection", "course:g9:2025-02", "waiting", "g9", std::nullopt, all},
      // The kinds about the whole plan wait for any proposal of their kind.
      {__LINE__,
       "weeklyReview",
       "review:2025-02-24",
       "waiting",
       std::nullopt,
       std::nullopt,
       {"course:g1:2025-03", "course:g2:2025-03", "vital:2025-03-03", "nudge:2025-03-03"}},
      {__LINE__,
       "vitalFew",
       "vital:2025-02-24",
       "waiting",
       std::nullopt,
       std::nullopt,
       {"course:g1:2025-03", "course:g2:2025-03", "review:2025-03-03", "nudge:2025-03-03"}},
      {__LINE__,
       "checkInNudge",
       "nudge:2025-02-24",
       "waiting",
       std::nullopt,
       std::nullopt,
       {"course:g1:2025-03", "course:g2:2025-03", "vital:2025-03-03", "review:2025-03-03"}},
      // An evaluation waiting for g1 is another kind: the course correction still comes.
      {__LINE__, "evaluate", "evaluate:g1:2025-01-01", "waiting", "g1", std::nullopt, all},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan.proposals.clear();
    addProposal(row.kind, row.key, row.state, row.goalId, row.scorecardId);
    EXPECT_EQ(keysOf(run()), row.keys);
  }
}

TEST_F(ProposeAdmission, ANewGoalWaitsOnlyForItsOwnScorecard) {
  plan = plan::newPlan();
  plan.profile.scorecardsSetUp = {"people", "money"};
  addProposal("newGoal", "newgoal:money:2025-02", "waiting", std::nullopt, "money");
  std::vector<std::string> scorecards;
  for (const auto& proposal : ofKind(run(), "newGoal")) scorecards.push_back(*proposal.scorecardId);
  EXPECT_EQ(scorecards, (std::vector<std::string>{"people"}));
}

TEST_F(ProposeAdmission, RecordsAreFreshWaitingAndDatedNoonToday) {
  addProposal("evaluate", "evaluate:g0:2025-01-01", "dismissed", "g0");
  const auto raised = run();
  ASSERT_FALSE(raised.empty());
  std::set<std::string> ids = {"p-evaluate:g0:2025-01-01", "o-evaluate:g0:2025-01-01"};
  for (const auto& proposal : raised) {
    SCOPED_TRACE(proposal.key);
    EXPECT_EQ(proposal.id.rfind("p", 0), 0u);
    EXPECT_TRUE(ids.insert(proposal.id).second) << proposal.id;
    EXPECT_EQ(proposal.state, "waiting");
    EXPECT_FALSE(proposal.decidedAt.has_value());
    EXPECT_EQ(proposal.createdAt, *dates::localNoonMillis(kToday, kNow));
    for (const auto& option : proposal.options) {
      EXPECT_EQ(option.id.rfind("o", 0), 0u);
      EXPECT_TRUE(ids.insert(option.id).second) << option.id;
    }
  }
}

TEST(ProposeNoon, NoonIsReadOnTheLocalClockOfThatDay) {
  struct Row {
    int line;
    std::string date;
  };
  // Days either side of the clock changes, in spring and autumn.
  const Row rows[] = {{__LINE__, "2025-03-05"}, {__LINE__, "2025-03-09"}, {__LINE__, "2025-03-30"},
                      {__LINE__, "2025-10-26"}, {__LINE__, "2025-11-02"}, {__LINE__, "2025-07-01"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const auto noon = dates::localNoonMillis(row.date, kNow);
    ASSERT_TRUE(noon.has_value());
    const std::time_t seconds = static_cast<std::time_t>(*noon / 1000);
    std::tm local{};
    ASSERT_NE(localtime_r(&seconds, &local), nullptr);
    EXPECT_EQ(dates::dateOfMoment(local), row.date);
    EXPECT_EQ(local.tm_hour, 12);
    EXPECT_EQ(local.tm_min, 0);
  }
  // Past the 32-bit time type the day is still placed within a day of its UTC noon.
  const auto far = dates::localNoonMillis("2040-06-01", kNow);
  ASSERT_TRUE(far.has_value());
  const double utcNoon = (*dates::dayNumber("2040-06-01") * 86400.0 + 43200) * 1000;
  EXPECT_LE(std::abs(*far - utcNoon), 86400000.0);
  EXPECT_FALSE(dates::localNoonMillis("not a date", kNow).has_value());
}

}  // namespace
}  // namespace tovrika::guidance::propose_admission_tests
