/*
 * Builds the RunContext that every kind of proposal reads during one run. baseContext gathers the
 * active goals in a fixed order, attaches each goal's Me Actions, and fills `taken` with the texts
 * of undone Me Dos and of waiting proposals. The two buildRunContext overloads then add last
 * week's score, pace, scorecard views and the overall-history flag. One overload computes them
 * from the index, the other reads them from the cache. positions_ is filled only in those
 * overloads, so find works only on a context they return.
 */
#include "guidance/run_context.h"

#include <algorithm>

#include "guidance/proposal_text.h"
#include "plan/dates.h"
#include "scoring/week_scores.h"

namespace tovrika::guidance {
namespace {

// An id missing from scorecardOrder gets the place after the last one, so such goals sort after
// every known scorecard.
int scorecardPlace(const std::string& id) {
  const auto& order = scoring::scorecardOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (id == order[i]) return static_cast<int>(i);
  }
  return static_cast<int>(order.size());
}

void takeChangeTexts(const plan::Change& change, RunContext& context) {
  if (change.type == "addAction" && change.text) context.take(*change.text);
  if (change.type == "addMeDo" && change.item) context.take(*change.item);
  // Nested changes, such as a batch, are walked recursively, so every step inside a waiting
  // vital-few batch is taken too.
  if (change.changes) {
    for (const auto& inner : *change.changes) takeChangeTexts(inner, context);
  }
}

// What both ways of building share: the active goals in order with their Me Actions, and the
// texts already in use.
RunContext baseContext(const plan::Plan& plan, const scoring::ScoringIndex& index,
                       const std::string& today) {
  RunContext context;
  context.plan = &plan;
  context.index = &index;
  context.today = today;
  context.week = dates::weekStart(today);
  context.month = today.substr(0, 7);

  std::vector<const plan::Goal*> goals;
  for (const auto& goal : plan.goals) {
    if (goal.state == "active") goals.push_back(&goal);
  }
  // Ties fall to rank, then creation time, then id, so the order is total and repeatable for the
  // same plan.
  std::sort(goals.begin(), goals.end(), [](const plan::Goal* a, const plan::Goal* b) {
    const int sa = scorecardPlace(a->scorecardId), sb = scorecardPlace(b->scorecardId);
    if (sa != sb) return sa < sb;
    if (a->rank != b->rank) return a->rank < b->rank;
    if (a->createdAt != b->createdAt) return a->createdAt < b->createdAt;
    return a->id < b->id;
  });
  for (const plan::Goal* goal : goals) {
    ActiveGoal entry;
    entry.goal = goal;
    context.active.push_back(std::move(entry));
  }
  // This local map only attaches actions to goals; the member positions_ is filled later by the
  // builders.
  std::map<std::string, std::size_t> positions;
  for (std::size_t i = 0; i < context.active.size(); ++i) {
    positions.emplace(context.active[i].goal->id, i);
  }
  for (const auto& action : plan.actions) {
    auto found = positions.find(action.goalId);
    // Actions whose goal is not active are left out.
    if (found != positions.end()) context.active[found->second].actions.push_back(&action);
  }
  for (auto& entry : context.active) {
    // A stable sort keeps plan order among actions equal in both order and createdAt.
    std::stable_sort(entry.actions.begin(), entry.actions.end(),
                     [](const plan::MeAction* a, const plan::MeAction* b) {
                       if (a->order != b->order) return a->order < b->order;
                       return a->createdAt < b->createdAt;
                     });
  }

  for (const auto& meDo : plan.meDos) {
    // Only Me Dos not yet done hold on to their text; a done one may be offered again.
    if (!meDo.done) context.take(meDo.item);
  }
  for (const auto& proposal : plan.proposals) {
    // Proposals in any state other than waiting release their texts.
    if (proposal.state != "waiting") continue;
    for (const auto& option : proposal.options) takeChangeTexts(option.change, context);
  }
  return context;
}

scoring::Score completedScore(const scoring::ScoreView* view) {
  // A missing view or a provisional one gives no score, so a score so far never becomes lastScore.
  if (!view || view->provisional) return std::nullopt;
  return view->score;
}

bool anyScore(const scoring::ScoreView& view) {
  return std::any_of(view.series.begin(), view.series.end(),
                     [](const scoring::Score& s) { return s.has_value(); });
}

}  // namespace

const ActiveGoal* RunContext::find(const std::string& goalId) const {
  auto found = positions_.find(goalId);
  // The pointer points into active and stays valid only while active is not resized.
  return found == positions_.end() ? nullptr : &active[found->second];
}

bool RunContext::isTaken(const std::string& text) const {
  return taken.count(normalisedText(text)) > 0;
}

void RunContext::take(const std::string& text) {
  taken.insert(normalisedText(text));
}

RunContext buildRunContext(const plan::Plan& plan, const scoring::ScoringIndex& index,
                           const std::string& today) {
  RunContext context = baseContext(plan, index, today);
  // The views are built from the same weekly goal scores, each computed once.
  std::map<std::string, scoring::WeekScores> scores;
  // Memoises goalWeekScores by goal id, so each goal's weekly scores are computed once and reused
  // by its own view and by its scorecards.
  auto scoresOf = [&](const plan::Goal& goal) -> const scoring::WeekScores& {
    auto found = scores.find(goal.id);
    if (found == scores.end()) {
      found = scores.emplace(goal.id, scoring::goalWeekScores(index, goal, today)).first;
    }
    return found->second;
  };
  for (std::size_t i = 0; i < context.active.size(); ++i) {
    ActiveGoal& entry = context.active[i];
    const scoring::ScoreView view =
        scoring::goalViewFrom(scoresOf(*entry.goal), *entry.goal, today);
    entry.lastScore = completedScore(&view);
    entry.pace = scoring::paceFrom(index, *entry.goal, view, today);
    // Filled after baseContext sorted active, so each index matches the final order.
    context.positions_.emplace(entry.goal->id, i);
  }
  std::array<scoring::WeekScores, 4> scorecards{};
  for (std::size_t s = 0; s < 4; ++s) {
    // Each scorecard's weekly scores draw on the memoised goal scores through scoresOf.
    scorecards[s] = scoring::scorecardWeekScores(index, scoring::scorecardOrder()[s], scoresOf);
    context.scorecards[s] = scoring::scoreViewOf(scorecards[s].series, scorecards[s].soFar);
  }
  const scoring::WeekScores overall = scoring::overallWeekScores(scorecards);
  // True when any week in the overall series has a score.
  context.overallHasHistory = anyScore(scoring::scoreViewOf(overall.series, overall.soFar));
  return context;
}

RunContext buildRunContext(const plan::Plan& plan, scoring::ScoringCache& cache) {
  RunContext context = baseContext(plan, cache.index(), cache.today());
  for (std::size_t i = 0; i < context.active.size(); ++i) {
    ActiveGoal& entry = context.active[i];
    entry.lastScore = completedScore(cache.goalView(entry.goal->id));
    // A goal with no cached pace keeps the default-constructed Pace.
    if (const scoring::Pace* pace = cache.pace(entry.goal->id)) entry.pace = *pace;
    context.positions_.emplace(entry.goal->id, i);
  }
  context.scorecards = cache.scorecardViews();
  context.overallHasHistory = anyScore(cache.overallView());
  return context;
}

}  // namespace tovrika::guidance
