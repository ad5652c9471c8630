/*
 * Builds the single JSON answer that Home draws, from a ScoringCache and the Plan. homeGoalOrder
 * keeps only active goals and sorts them by scorecard position, rank and creation. That order then
 * drives the goal rows, the due measures, the grouping of habits and the tie-breaks of the focus
 * list. homeJson reads today, the index, the scorecard views and each goal's pace and view through
 * the cache, which is taken by non-const reference for those lookups. It then adds balance, ranked
 * Me Dos, habits, streaks, proposal and point counts as fields of one object.
 */
#include "scoring/home.h"

#include <algorithm>
#include <map>

#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/scorecards.h"
#include "scoring/balance.h"
#include "scoring/chart.h"
#include "scoring/due.h"
#include "scoring/scoring_json.h"
#include "scoring/urgency.h"
#include "scoring/week_scores.h"
#include "scoring/words.h"

namespace tovrika::scoring {
namespace {

// Linear search of scorecardOrder(). An id not in the order gets order.size(), so a goal on an
// unknown scorecard sorts after every known one: with four ids, an unknown one gets 4.
int scorecardPosition(const std::string& id) {
  const auto& order = scorecardOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (id == order[i]) return static_cast<int>(i);
  }
  return static_cast<int>(order.size());
}

}  // namespace

// Creation time only decides between goals on the same scorecard with the same rank.
bool homeGoalBefore(const plan::Goal* a, const plan::Goal* b) {
  const int sa = scorecardPosition(a->scorecardId), sb = scorecardPosition(b->scorecardId);
  if (sa != sb) return sa < sb;
  if (a->rank != b->rank) return a->rank < b->rank;
  return a->createdAt < b->createdAt;
}

// The pointers point into the caller's vector, so they stay valid only while that vector lives
// unchanged. The stable sort keeps input order for goals equal on every key.
std::vector<const plan::Goal*> homeGoalOrder(const std::vector<plan::Goal>& goals) {
  std::vector<const plan::Goal*> out;
  for (const auto& goal : goals) {
    if (goal.state == "active") out.push_back(&goal);
  }
  std::stable_sort(out.begin(), out.end(), homeGoalBefore);
  return out;
}

// A goal for which the cache has no pace is skipped rather than counted as behind.
std::set<std::string> behindGoals(ScoringCache& cache) {
  std::set<std::string> out;
  for (const auto& goal : cache.index().goals) {
    if (goal.state != "active") continue;
    const Pace* pace = cache.pace(goal.id);
    if (pace && pace->status == "behind") out.insert(goal.id);
  }
  return out;
}

std::vector<const plan::MeAction*> homeHabits(const std::vector<plan::MeAction>& actions,
                                              const std::vector<plan::Goal>& goals) {
  // Maps each active goal's id to its Home position. A habit whose goal is missing or inactive has
  // no entry and is dropped, so the later at() calls always find their key.
  std::map<std::string, std::size_t> goalPosition;
  const auto order = homeGoalOrder(goals);
  for (std::size_t i = 0; i < order.size(); ++i) goalPosition.emplace(order[i]->id, i);
  std::vector<const plan::MeAction*> out;
  for (const auto& action : actions) {
    if (action.kind == "habit" && goalPosition.count(action.goalId)) out.push_back(&action);
  }
  // Anything not weekly is done day by day, so it sorts with the daily ones.
  auto weekly = [](const plan::MeAction* a) { return a->repeat && *a->repeat == "weekly"; };
  std::stable_sort(out.begin(), out.end(), [&](const plan::MeAction* a, const plan::MeAction* b) {
    // Non-weekly habits come first whatever their goal: a daily habit of the last goal sorts
    // before a weekly habit of the first goal.
    if (weekly(a) != weekly(b)) return !weekly(a);
    const std::size_t ga = goalPosition.at(a->goalId), gb = goalPosition.at(b->goalId);
    if (ga != gb) return ga < gb;
    return a->order < b->order;
  });
  return out;
}

std::string habitRhythmWords(const plan::MeAction& habit, const std::string& today) {
  // No repeat, or any repeat other than "weekly", reads as daily.
  if (!habit.repeat || *habit.repeat != "weekly") return "Every day";
  // Dates are compared as strings, so the window is from this week's Monday up to, but not
  // including, today.
  const std::string monday = dates::weekStart(today);
  std::optional<std::string> latest;
  for (const auto& date : habit.doneDates) {
    // Today's tick shows on the checkbox; the line tells which earlier day covered the week.
    if (date >= monday && date < today && (!latest || date > *latest)) latest = date;
  }
  // No earlier tick this week leaves the plain rhythm.
  if (!latest) return "Every week";
  return "Every week, done " + dates::weekdayName(*latest);
}

// A provisional score (this week so far) is dropped, so a goal with no completed last week sorts
// with the unscored ones.
std::vector<std::string> focusGoals(ScoringCache& cache) {
  struct Row {
    const plan::Goal* goal;
    Score score;  // only a completed week's score counts here
  };
  std::vector<Row> rows;
  for (const plan::Goal* goal : homeGoalOrder(cache.index().goals)) {
    const ScoreView* view = cache.goalView(goal->id);
    Row row{goal, std::nullopt};
    if (view && view->score && !view->provisional) row.score = view->score;
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    // Scored rows come before unscored ones, lowest score first; then rank, then scorecard
    // position. With scores 55, 80 and none, the order is 55, 80, none.
    if (a.score.has_value() != b.score.has_value()) return a.score.has_value();
    if (a.score && *a.score != *b.score) return *a.score < *b.score;
    if (a.goal->rank != b.goal->rank) return a.goal->rank < b.goal->rank;
    return scorecardPosition(a.goal->scorecardId) < scorecardPosition(b.goal->scorecardId);
  });
  std::vector<std::string> out;
  // Keeps at most the first three rows; fewer goals give a shorter list.
  for (std::size_t i = 0; i < rows.size() && i < 3; ++i) out.push_back(rows[i].goal->id);
  return out;
}

// An empty due string counts the same as no due date.
std::optional<std::string> meDoDueWords(const plan::MeDo& meDo, const std::string& today) {
  if (!meDo.due || meDo.due->empty()) return std::nullopt;
  // A positive count means the due date is after today: due in two days falls to the default and
  // shows the short date.
  switch (dates::daysBetween(today, *meDo.due)) {
    case 0:
      return "Due today";
    case 1:
      return "Due tomorrow";
    case -1:
      return "Due yesterday";
    default:
      return "Due " + dates::shortDate(*meDo.due);
  }
}

// Every due measure of the first goal in Home's order comes before any of the second goal's.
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
  // Exactly four scorecards, and views[s] is read at the same index as scorecardOrder()[s].
  for (std::size_t s = 0; s < 4; ++s) {
    const std::string id = scorecardOrder()[s];
    // A scorecard has goals if it has either ranked goals or goals that also count toward it.
    const bool hasGoals =
        !rankedGoals(index.goals, id).empty() || !alsoCountingGoals(index.goals, id).empty();
    scorecards.push_back({{"id", id},
                          {"hasGoals", hasGoals},
                          {"view", toJson(views[s])},
                          {"scoreText", scoreText(views[s].score)}});
  }

  Json goals = Json::array();
  Json streakGoal = nullptr;
  int longestStreak = 0;
  for (const plan::Goal* goal : homeGoalOrder(index.goals)) {
    const Pace& pace = *cache.pace(goal->id);
    const bool ended = isEnded(*goal, today);
    const ScoreView& view = *cache.goalView(goal->id);
    // Uses weekStreak's default limit of 26 weeks.
    const int streak = weekStreak(index, *goal, today);
    // Strictly longer only: on a tie the goal earlier in Home's order keeps the line.
    if (streak > longestStreak) {
      // longestStreak starts at 0, so goals with no streak never set streakGoal, and it stays null
      // when every streak is zero.
      longestStreak = streak;
      streakGoal = {{"id", goal->id}, {"weeks", streak}};
    }
    goals.push_back({{"id", goal->id},
                     {"view", toJson(view)},
                     {"scoreText", scoreText(view.score)},
                     {"pace", toJson(pace)},
                     {"paceWords", paceWords(pace)},
                     {"ended", ended},
                     {"daysLeftWords", daysLeftWords(pace.daysLeft, ended)},
                     {"weekStreak", streak}});
  }

  // The four scorecard charts share one floor.
  std::vector<std::vector<Score>> series;
  // Copies each scorecard's weekly series for chartLowerBound, which gets all four together.
  for (const auto& view : views) series.emplace_back(view.series.begin(), view.series.end());

  // Every balance field starts null and is filled only when its helper returns a value.
  Json balance = {{"spread", nullptr}, {"highest", nullptr}, {"lowest", nullptr}, {"gap", nullptr}};
  const std::vector<ScoreView> viewList(views.begin(), views.end());
  if (auto spread = balanceSpread(viewList)) balance["spread"] = *spread;
  if (auto pair = balancePair(viewList)) {
    // The pair's indices are positions in scorecardOrder, turned into ids here.
    balance["highest"] = scorecardOrder()[pair->highest];
    balance["lowest"] = scorecardOrder()[pair->lowest];
    balance["gap"] = pair->gap;
  }
  balance["line"] = nullptr;
  std::vector<std::string> names;
  // The scorecard names go to balanceLine so its text can name scorecards.
  for (const auto& scorecard : plan::effectiveScorecards(plan.scorecards)) {
    names.push_back(scorecard.name);
  }
  if (auto line = balanceLine(viewList, names)) {
    balance["line"] = {{"kind", line->kind}, {"text", line->text}};
  }

  // Works on a copy so the plan itself is untouched. Me Dos in keepOpen are ranked as open even if
  // already ticked.
  std::vector<plan::MeDo> meDos = plan.meDos;
  for (auto& meDo : meDos) {
    if (keepOpen.count(meDo.id)) meDo.done = false;
  }
  Json ranked = Json::array();
  // Me Dos tied to goals that are behind pace are what rankMeDos weighs as more urgent.
  for (const auto& entry : rankMeDos(meDos, behindGoals(cache), today)) {
    Json row = toJson(entry);
    row["dueWords"] = nullptr;
    if (auto words = meDoDueWords(entry.meDo, today)) row["dueWords"] = *words;
    row["reasonLabel"] = nullptr;
    // The label stays null when no reason matches; if several matched, the last one listed would
    // win.
    for (const auto& reason : urgencyReasons()) {
      if (entry.reason && *entry.reason == reason.reason) row["reasonLabel"] = reason.label;
    }
    ranked.push_back(std::move(row));
  }

  Json habits = Json::array();
  for (const plan::MeAction* habit : homeHabits(plan.actions, index.goals)) {
    habits.push_back({{"id", habit->id},
                      {"goalId", habit->goalId},
                      {"doneNow", isHabitDoneNow(*habit, today)},
                      {"rhythmWords", habitRhythmWords(*habit, today)}});
  }

  // Only proposals in state "waiting" count.
  int proposalsWaiting = 0;
  for (const auto& proposal : plan.proposals) {
    if (proposal.state == "waiting") ++proposalsWaiting;
  }
  const ScoreView& overall = cache.overallView();

  // The streak line of "Me in Action": the day streak, then the goal that has stayed Good or
  // better the longest.
  const int days = dayStreak(index, today);
  // With zero days the line asks for a first check-in instead of naming a streak.
  const std::string dayStreakWords =
      days > 0 ? "You have checked in " + countWords(days, "day") + " in a row."
               : "Check in today to start a streak.";
  std::string streakWords = dayStreakWords;
  if (!streakGoal.is_null()) {
    // The goal is looked up again by id. If the index does not find it, the goal sentence is left
    // off and only the day words remain.
    if (const plan::Goal* goal = index.goal(streakGoal["id"].get<std::string>())) {
      streakWords += " " + goal->name + " has been Good or better for " +
                     countWords(longestStreak, "week") + " in a row.";
    }
  }

  // The label for last week is built from this week's Monday minus seven days.
  return {{"today", today},
          {"todayWeekday", dates::weekdayName(today)},
          {"todayShortDate", dates::shortDate(today)},
          {"lastWeekLabel", dates::weekOfLabel(dates::addDays(dates::weekStart(today), -7))},
          {"overall", toJson(overall)},
          {"overallText", scoreText(overall.score)},
          {"scorecards", std::move(scorecards)},
          {"chartFloor", chartLowerBound(series)},
          {"goals", std::move(goals)},
          {"balance", std::move(balance)},
          {"due", dueMeasureIds(cache)},
          {"dayStreak", days},
          {"dayStreakWords", dayStreakWords},
          {"streakWords", streakWords},
          {"streakGoal", std::move(streakGoal)},
          {"focus", focusGoals(cache)},
          {"proposalsWaiting", proposalsWaiting},
          {"proposalsWords", countWords(proposalsWaiting, "proposal")},
          {"meDos", std::move(ranked)},
          {"habits", std::move(habits)},
          {"pointsTotal", plan::pointsTotal(plan)},
          {"pointsWords", countWords(plan::pointsTotal(plan), "point")}};
}

}  // namespace tovrika::scoring
