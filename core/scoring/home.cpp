#include "scoring/home.h"

#include <algorithm>

#include "plan/plan.h"
#include "scoring/balance.h"
#include "scoring/due.h"
#include "scoring/scoring_json.h"
#include "scoring/urgency.h"
#include "scoring/week_scores.h"

namespace tovrika::scoring {
namespace {

int scorecardPosition(const std::string& id) {
  const auto& order = scorecardOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (id == order[i]) return static_cast<int>(i);
  }
  return static_cast<int>(order.size());
}

}  // namespace

std::vector<const plan::Goal*> homeGoalOrder(const std::vector<plan::Goal>& goals) {
  std::vector<const plan::Goal*> out;
  for (const auto& goal : goals) {
    if (goal.state == "active") out.push_back(&goal);
  }
  std::stable_sort(out.begin(), out.end(), [](const plan::Goal* a, const plan::Goal* b) {
    const int sa = scorecardPosition(a->scorecardId), sb = scorecardPosition(b->scorecardId);
    if (sa != sb) return sa < sb;
    if (a->rank != b->rank) return a->rank < b->rank;
    return a->createdAt < b->createdAt;
  });
  return out;
}

std::set<std::string> behindGoals(ScoringCache& cache) {
  std::set<std::string> out;
  for (const auto& goal : cache.index().goals) {
    if (goal.state != "active") continue;
    const Pace* pace = cache.pace(goal.id);
    if (pace && pace->status == "behind") out.insert(goal.id);
  }
  return out;
}

std::vector<std::string> dueMeasureIds(ScoringCache& cache) {
  std::vector<std::string> out;
  const ScoringIndex& index = cache.index();
  for (const plan::Goal* goal : homeGoalOrder(index.goals)) {
    for (const auto& measure : index.measuresOf(goal->id)) {
      if (isCheckInDue(index, measure, *goal, cache.today())) out.push_back(measure.id);
    }
  }
  return out;
}

nlohmann::json homeJson(ScoringCache& cache, const plan::Plan& plan,
                        const std::set<std::string>& keepOpen) {
  using Json = nlohmann::json;
  const ScoringIndex& index = cache.index();
  const std::string& today = cache.today();

  Json scorecards = Json::array();
  const auto views = cache.scorecardViews();
  for (std::size_t s = 0; s < 4; ++s) {
    const std::string id = scorecardOrder()[s];
    const bool hasGoals =
        !rankedGoals(index.goals, id).empty() || !alsoCountingGoals(index.goals, id).empty();
    scorecards.push_back({{"id", id}, {"hasGoals", hasGoals}, {"view", toJson(views[s])}});
  }

  Json goals = Json::array();
  for (const plan::Goal* goal : homeGoalOrder(index.goals)) {
    const Pace& pace = *cache.pace(goal->id);
    const bool ended = isEnded(*goal, today);
    goals.push_back({{"id", goal->id},
                     {"view", toJson(*cache.goalView(goal->id))},
                     {"pace", toJson(pace)},
                     {"paceWords", paceWords(pace)},
                     {"ended", ended},
                     {"daysLeftWords", daysLeftWords(pace.daysLeft, ended)},
                     {"weekStreak", weekStreak(index, *goal, today)}});
  }

  Json balance = {{"spread", nullptr}, {"highest", nullptr}, {"lowest", nullptr}, {"gap", nullptr}};
  const std::vector<ScoreView> viewList(views.begin(), views.end());
  if (auto spread = balanceSpread(viewList)) balance["spread"] = *spread;
  if (auto pair = balancePair(viewList)) {
    balance["highest"] = scorecardOrder()[pair->highest];
    balance["lowest"] = scorecardOrder()[pair->lowest];
    balance["gap"] = pair->gap;
  }

  std::vector<plan::MeDo> meDos = plan.meDos;
  for (auto& meDo : meDos) {
    if (keepOpen.count(meDo.id)) meDo.done = false;
  }
  Json ranked = Json::array();
  for (const auto& entry : rankMeDos(meDos, behindGoals(cache), today)) {
    ranked.push_back(toJson(entry));
  }

  Json habits = Json::array();
  for (const auto& action : plan.actions) {
    if (action.kind != "habit") continue;
    const plan::Goal* goal = index.goal(action.goalId);
    if (!goal || goal->state != "active") continue;
    habits.push_back({{"id", action.id}, {"doneNow", isHabitDoneNow(action, today)}});
  }

  return {{"today", today},
          {"overall", toJson(cache.overallView())},
          {"scorecards", std::move(scorecards)},
          {"goals", std::move(goals)},
          {"balance", std::move(balance)},
          {"due", dueMeasureIds(cache)},
          {"dayStreak", dayStreak(index, today)},
          {"meDos", std::move(ranked)},
          {"habits", std::move(habits)},
          {"pointsTotal", plan::pointsTotal(plan)}};
}

}  // namespace tovrika::scoring
