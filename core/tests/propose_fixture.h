/*
 * ProposeTest pins the clock, random seed and today, and starts each test from newPlan. Its
 * builders push goals, measures, check-ins, Me Actions and proposals straight into `plan`, each
 * returning a reference to the record just added. run() builds a scoring index from the plan's
 * goals, measures and check-ins and calls proposeChanges for a day, without writing the result
 * back. The free helpers pick a kind's proposals, the kinds, the option labels or the add-action
 * text out of a result.
 */
#pragma once

// Small plans for the planning helper's tests, written record by record. 2025-03-03 is a
// Monday and "today" is Wednesday 2025-03-05. Goals are named so that no topic stem matches
// their words, and their measures count out of 100, so a check-in of 35 scores 35.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "guidance/propose.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/records.h"
#include "scoring/scoring_index.h"
#include "support/clock.h"

namespace tovrika::guidance::propose_fixture {

inline constexpr const char* kToday = "2025-03-05";
inline constexpr const char* kThisMonday = "2025-03-03";
inline constexpr const char* kLastMonday = "2025-02-24";
// One week before kLastMonday, so scoredGoal can give a goal two scored weeks in a row.
inline constexpr const char* kMondayBefore = "2025-02-17";
inline constexpr double kNow = 1741186800000;  // 2025-03-05, mid-morning in New York

class ProposeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock::setNowOverride(kNow);
    clock::setRandomSeed(20250305);
    dates::setTodayOverride(std::string(kToday));
    plan = plan::newPlan();
  }

  void TearDown() override {
    clock::setNowOverride(std::nullopt);
    clock::setRandomSeed(std::nullopt);
    dates::setTodayOverride(std::nullopt);
  }

  // Goals get createdAt 1, 2, 3 in insertion order, and a start and end date that span today.
  plan::Goal& addGoal(const std::string& id, const std::string& scorecard = "healthy",
                      double rank = 1) {
    plan::Goal goal;
    goal.id = id;
    goal.scorecardId = scorecard;
    goal.area = "Area";
    goal.name = "Goal " + id;
    goal.want = "More of it";
    goal.why = "  Because  ";
    goal.startDate = "2024-06-03";
    goal.endDate = "2025-12-29";
    goal.rhythm = "weekly";
    goal.rank = rank;
    goal.createdAt = static_cast<double>(plan.goals.size() + 1);
    plan.goals.push_back(goal);
    return plan.goals.back();
  }

  // Defaults give a weekly "how often" count with target 100, so a week's check-in value is its
  // score.
  plan::Measure& addMeasure(const std::string& goalId, const std::string& id,
                            const std::string& kind = "howOften", double target = 100,
                            const std::string& role = "do") {
    plan::Measure measure;
    measure.id = id;
    measure.goalId = goalId;
    measure.kind = kind;
    measure.role = role;
    measure.label = "Count";
    measure.unit = "units";
    measure.period = "week";
    measure.target = target;
    plan.measures.push_back(measure);
    return plan.measures.back();
  }

  void checkIn(const std::string& measureId, const std::string& date, double value) {
    plan::CheckIn entry;
    // Ids run c1, c2, … from the list's size, so they stay unique while entries are only added.
    entry.id = "c" + std::to_string(plan.checkIns.size() + 1);
    entry.measureId = measureId;
    entry.date = date;
    entry.value = value;
    plan.checkIns.push_back(entry);
  }

  // A goal with one count and its scores for last week and the week before; two scores
  // below 70 put it behind pace.
  plan::Goal& scoredGoal(const std::string& id, std::optional<double> lastWeek,
                         std::optional<double> weekBefore, const std::string& scorecard = "healthy",
                         double rank = 1) {
    // For scoredGoal("g1", 10, 10) this adds goal g1 and measure m-g1, then check-ins of 10 on
    // 2025-02-17 and 2025-02-24. A nullopt skips that week's check-in and leaves the week
    // unscored.
    addGoal(id, scorecard, rank);
    addMeasure(id, "m-" + id);
    if (weekBefore) checkIn("m-" + id, kMondayBefore, *weekBefore);
    if (lastWeek) checkIn("m-" + id, kLastMonday, *lastWeek);
    return plan.goals.back();
  }

  plan::MeAction& addAction(const std::string& goalId, const std::string& text,
                            const std::string& kind = "task") {
    plan::MeAction action;
    // Ids run a1, a2, …, and order is the count before the push: 0, 1, 2, ….
    action.id = "a" + std::to_string(plan.actions.size() + 1);
    action.goalId = goalId;
    action.text = text;
    action.kind = kind;
    action.order = static_cast<double>(plan.actions.size());
    plan.actions.push_back(action);
    return plan.actions.back();
  }

  // A proposal already in the plan, in the given state.
  plan::Proposal& addProposal(const std::string& kind, const std::string& key,
                              const std::string& state = "waiting",
                              std::optional<std::string> goalId = std::nullopt,
                              std::optional<std::string> scorecardId = std::nullopt) {
    plan::Proposal proposal;
    // The id is "p-" plus the key and the option's id is "o-" plus the key, so a raised record can
    // be told apart from these.
    proposal.id = "p-" + key;
    proposal.kind = kind;
    proposal.title = "Earlier";
    proposal.reason = "Earlier";
    proposal.key = key;
    proposal.state = state;
    proposal.goalId = std::move(goalId);
    proposal.scorecardId = std::move(scorecardId);
    proposal.createdAt = kNow;
    // Each added proposal carries a single option that opens the review route.
    plan::ProposalOption option;
    option.id = "o-" + key;
    option.label = "Open";
    option.change.type = "open";
    option.change.route = "review";
    proposal.options.push_back(option);
    plan.proposals.push_back(proposal);
    return plan.proposals.back();
  }

  // The index is rebuilt on every call, so changes made to plan between runs are seen. Being
  // const, run never stores its proposals in the plan.
  std::vector<plan::Proposal> run(const std::string& today = kToday) const {
    const auto index = scoring::buildScoringIndex(plan.goals, plan.measures, plan.checkIns);
    return proposeChanges(plan, index, today);
  }

  plan::Plan plan;
};

inline std::vector<plan::Proposal> ofKind(const std::vector<plan::Proposal>& list,
                                          const std::string& kind) {
  std::vector<plan::Proposal> out;
  for (const auto& proposal : list) {
    // Keeps the order proposeChanges gave.
    if (proposal.kind == kind) out.push_back(proposal);
  }
  return out;
}

inline std::vector<std::string> kindsOf(const std::vector<plan::Proposal>& list) {
  std::vector<std::string> out;
  for (const auto& proposal : list) out.push_back(proposal.kind);
  return out;
}

inline std::vector<std::string> labelsOf(const plan::Proposal& proposal) {
  std::vector<std::string> out;
  for (const auto& option : proposal.options) out.push_back(option.label);
  return out;
}

// The text of the proposal's "Add a Me Action" option, or empty without one.
inline std::string actionTextOf(const plan::Proposal& proposal) {
  for (const auto& option : proposal.options) {
    // The first addAction option wins; one without text yields an empty string.
    if (option.change.type == "addAction") return option.change.text.value_or("");
  }
  return {};
}

}  // namespace tovrika::guidance::propose_fixture
