#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "goals/example/example.h"
#include "goals/example/mulberry32.h"
#include "goals/knowme/knowme.h"
#include "guidance/propose.h"
#include "plan/actions.h"
#include "plan/check.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "scoring/scoring_index.h"
#include "support/clock.h"

// Plans grown from the example plan on many days and shaken by the store's own actions:
// goals set aside, ended, removed or started over, check-ins added and missed, Me Dos and
// Me Actions added and done, statements rated, reviews done, earlier runs decided. Whatever
// the plan, a run raises only what may be raised, and approving every first option leaves a
// plan the checker accepts.
namespace tovrika::guidance::propose_property_tests {
namespace {

using Json = nlohmann::json;

const std::set<std::string> kKinds = {"evaluate",     "courseCorrection", "balance", "vitalFew",
                                      "weeklyReview", "checkInNudge",     "newGoal"};

class ProposeProperty : public ::testing::Test {
 protected:
  void TearDown() override {
    clock::setNowOverride(std::nullopt);
    clock::setRandomSeed(std::nullopt);
    dates::setTodayOverride(std::nullopt);
  }
};

struct Shaker {
  plan::Plan& plan;
  goals::Mulberry32& random;
  std::string today;

  int below(int n) { return static_cast<int>(random.next() * n); }
  template <class T>
  const T* any(const std::vector<T>& list) {
    return list.empty() ? nullptr
                        : &list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
  }
  // Refusals are part of the game: an action that does not fit leaves the plan as it was.
  void act(const std::string& name, const Json& args) {
    (void)plan::dispatchAction(plan, name, args);
  }

  void shake() {
    const int steps = below(12);
    for (int i = 0; i < steps; ++i) {
      const plan::Goal* goal = any(plan.goals);
      const plan::Measure* measure = any(plan.measures);
      switch (below(11)) {
        case 0:
          if (goal && below(3) == 0) {
            // A whole scorecard set aside, so it waits for a new goal.
            std::vector<std::string> ids;
            for (const auto& other : plan.goals) {
              if (other.scorecardId == goal->scorecardId) ids.push_back(other.id);
            }
            for (const auto& id : ids) act("setGoalState", {{"id", id}, {"state", "later"}});
          } else if (goal) {
            act("setGoalState", {{"id", goal->id}, {"state", below(2) ? "later" : "done"}});
          }
          break;
        case 1:
          if (goal) {
            act("updateGoal", {{"id", goal->id},
                               {"fields", {{"endDate", dates::addDays(today, below(40) - 20)}}}});
          }
          break;
        case 2:
          if (goal) act("removeGoal", {{"id", goal->id}});
          break;
        case 3:
          if (measure) {
            act("checkIn", {{"measureId", measure->id},
                            {"value", below(12)},
                            {"date", dates::addDays(today, -below(30))}});
          }
          break;
        case 4: {
          // Forget the recent check-ins of a measure, so it lapses.
          std::vector<std::string> ids;
          for (const auto& c : plan.checkIns) {
            if (measure && c.measureId == measure->id && c.date > dates::addDays(today, -10)) {
              ids.push_back(c.id);
            }
          }
          for (const auto& id : ids) act("removeCheckIn", {{"id", id}});
          break;
        }
        case 5:
          act("addMeDo", {{"fields",
                           {{"item", below(2) ? "Pick the smallest next step and do it today"
                                              : "Call the bank " + std::to_string(below(5))}}}});
          break;
        case 6:
          if (goal) {
            act("addAction", {{"goalId", goal->id},
                              {"fields",
                               {{"text", below(2) ? "Put 15 minutes for this goal on my calendar"
                                                  : "Walk at lunch"},
                                {"kind", below(2) ? "task" : "habit"}}}});
          }
          break;
        case 7: {
          const auto& statements = knowme::statements();
          const auto& statement =
              statements[static_cast<std::size_t>(below(static_cast<int>(statements.size())))];
          act("setAssessment", {{"key", statement.id}, {"value", below(5) * 5 - 10}});
          act("markScorecardSetUp", {{"id", statement.scorecardId}});
          break;
        }
        case 8:
          act("completeReview", {{"week", dates::weekStart(today)}});
          break;
        case 9:
          if (measure) {
            act("updateMeasure", {{"id", measure->id},
                                  {"fields", {{"target", 1 + below(3) * (below(2) ? 1 : 999)}}}});
          }
          break;
        default:
          if (!plan.meDos.empty()) act("toggleMeDo", {{"id", any(plan.meDos)->id}});
          break;
      }
    }
  }
};

// Raises the run through the store, then approves or dismisses some of it, so later runs
// meet proposals in every state.
void raiseAndDecide(plan::Plan& plan, const std::vector<plan::Proposal>& raised,
                    goals::Mulberry32& random) {
  Json list = Json::array();
  for (const auto& proposal : raised) list.push_back(plan::toJson(proposal));
  (void)plan::dispatchAction(plan, "raiseProposals", {{"list", list}});
  for (const auto& proposal : raised) {
    const double roll = random.next();
    if (roll < 0.3) {
      (void)plan::dispatchAction(plan, "decideProposal", {{"id", proposal.id}});
    } else if (roll < 0.5) {
      (void)plan::dispatchAction(plan, "decideProposal",
                                 {{"id", proposal.id}, {"option", proposal.options.back().id}});
    }
  }
}

TEST_F(ProposeProperty, EveryRunRaisesOnlyWhatMayBeRaisedAndApprovesIntoAValidPlan) {
  goals::Mulberry32 random(61);
  std::set<std::string> seen;  // the kinds raised over all rounds
  for (int round = 0; round < 240; ++round) {
    const std::string start = dates::addDays("2024-09-02", round * 13);
    SCOPED_TRACE("round " + std::to_string(round) + " from " + start);
    clock::setRandomSeed(static_cast<std::uint32_t>(round + 1));
    clock::setNowOverride((*dates::dayNumber(start) * 86400.0 + 50000) * 1000);
    dates::setTodayOverride(start);
    plan::Plan plan = goals::buildExamplePlan(start);
    plan.isSample = false;
    Shaker shaker{plan, random, start};
    shaker.shake();

    // Two runs, a few days apart, the first raised and partly decided.
    for (int pass = 0; pass < 2; ++pass) {
      const std::string today = dates::addDays(start, pass * shaker.below(9));
      dates::setTodayOverride(today);
      shaker.today = today;
      const auto index = scoring::buildScoringIndex(plan.goals, plan.measures, plan.checkIns);
      const auto raised = proposeChanges(plan, index, today);
      ASSERT_LE(raised.size(), 6u);

      std::set<std::string> known, ids;
      std::set<std::pair<std::string, std::string>> open;
      for (const auto& p : plan.proposals) {
        known.insert(p.key);
        ids.insert(p.id);
        for (const auto& o : p.options) ids.insert(o.id);
        if (p.state != "waiting") continue;
        open.emplace(p.kind, p.kind == "newGoal" ? p.scorecardId.value_or("")
                             : p.kind == "evaluate" || p.kind == "courseCorrection"
                                 ? p.goalId.value_or("")
                                 : "");
      }
      for (const auto& p : raised) {
        SCOPED_TRACE(p.key);
        EXPECT_TRUE(kKinds.count(p.kind));
        seen.insert(p.kind);
        EXPECT_TRUE(known.insert(p.key).second) << "a key raised twice";
        const std::string subject = p.kind == "newGoal" ? p.scorecardId.value_or("")
                                    : p.kind == "evaluate" || p.kind == "courseCorrection"
                                        ? p.goalId.value_or("")
                                        : "";
        EXPECT_FALSE(open.count({p.kind, subject})) << "its subject still has one waiting";
        EXPECT_EQ(p.state, "waiting");
        EXPECT_FALSE(p.options.empty());
        EXPECT_TRUE(p.id.size() > 1 && p.id[0] == 'p' && ids.insert(p.id).second) << p.id;
        for (const auto& o : p.options) {
          EXPECT_TRUE(o.id.size() > 1 && o.id[0] == 'o' && ids.insert(o.id).second) << o.id;
        }
        EXPECT_FALSE(plan::checkProposal(plan::toJson(p)).has_value());
      }
      if (pass == 0) {
        raiseAndDecide(plan, raised, random);
        continue;
      }

      // The last run approved option by option, first options first.
      Json list = Json::array();
      for (const auto& p : raised) list.push_back(plan::toJson(p));
      auto put = plan::dispatchAction(plan, "raiseProposals", {{"list", list}});
      ASSERT_TRUE(put.ok()) << put.error();
      for (const auto& p : raised) {
        auto decided = plan::dispatchAction(plan, "decideProposal",
                                            {{"id", p.id}, {"option", p.options.front().id}});
        ASSERT_TRUE(decided.ok()) << decided.error();
      }
      const auto problem = plan::checkPlan(plan::toJson(plan));
      EXPECT_FALSE(problem.has_value()) << *problem;
    }
  }
  // The generated plans reach every kind, so every kind was held to the rules above.
  EXPECT_EQ(seen, kKinds);
}

}  // namespace
}  // namespace tovrika::guidance::propose_property_tests
