/*
 * Keeps one scoring index and the views read from it, so the many reads of one draw mostly cost a
 * map lookup. sync decides what is stale: a moved or absent revision leads to a comparison of the
 * goals, the measures and the scored check-in fields, and only a real difference rebuilds the
 * index. A new day drops the views but keeps the index. Each getter looks in its map first, then
 * computes from the index and today_ and stores the result. Goal week scores are shared by goal
 * and scorecard views, and the overall view reuses the scorecard views.
 */
#include "scoring/scoring_cache.h"

#include <algorithm>

#include "plan/dates.h"
#include "plan/session.h"
#include "scoring/week_scores.h"

namespace tovrika::scoring {

bool ScoringCache::sameSource(const plan::Plan& plan) const {
  // The count check lets the loop below index both lists by one position. Goals and measures
  // compare as whole vectors.
  if (!built_ || plan.checkIns.size() != checkIns_.size() || plan.goals != goals_ ||
      plan.measures != measures_) {
    return false;
  }
  // Only what the index reads of a check-in decides; a changed note scores the same.
  for (std::size_t i = 0; i < checkIns_.size(); ++i) {
    const auto& live = plan.checkIns[i];
    const auto& seen = checkIns_[i];
    if (live.value != seen.value || live.date != seen.date || live.measureId != seen.measureId) {
      return false;
    }
  }
  return true;
}

void ScoringCache::rebuild(const plan::Plan& plan) {
  goals_ = plan.goals;
  measures_ = plan.measures;
  checkIns_.clear();
  checkIns_.reserve(plan.checkIns.size());
  // Only the three fields the index reads are kept, which are all that sameSource compares.
  for (const auto& c : plan.checkIns) checkIns_.push_back({c.measureId, c.date, c.value});
  index_ =
      std::make_unique<ScoringIndex>(buildScoringIndex(plan.goals, plan.measures, plan.checkIns));
  built_ = true;
  ++builds_;
  // Every view was computed from the old index, so all of them go with it.
  dropViews();
}

void ScoringCache::dropViews() {
  goalScores_.clear();
  goalViews_.clear();
  scorecardViews_.clear();
  overallView_.reset();
  paces_.clear();
  measureViews_.clear();
}

void ScoringCache::sync(const plan::Plan& plan, const std::string& today,
                        std::optional<std::uint64_t> revision) {
  // A moved revision may still leave the lists as they were (a note, a name): comparing
  // them then spares rebuilding the index.
  if (!built_ || !revision || revision != revision_) {
    // revision_ is recorded even when nothing is rebuilt, so the next call with the same revision
    // skips the comparison. With no revision given, every call compares.
    if (!sameSource(plan)) rebuild(plan);
    revision_ = revision;
  }
  // The index does not depend on the date, so a new day drops only the views.
  if (today != today_) {
    today_ = today;
    dropViews();
  }
}

const WeekScores& ScoringCache::goalScores(const plan::Goal& goal) {
  auto found = goalScores_.find(goal.id);
  if (found == goalScores_.end()) {
    // std::map nodes do not move on insertion, so the returned reference stays valid until
    // dropViews. The scorecard lambda relies on this.
    found = goalScores_.emplace(goal.id, goalWeekScores(*index_, goal, today_)).first;
  }
  return found->second;
}

const ScoreView* ScoringCache::goalView(const std::string& goalId) {
  auto found = goalViews_.find(goalId);
  if (found != goalViews_.end()) return &found->second;
  const plan::Goal* goal = index_->goal(goalId);
  // An unknown id caches nothing and is looked up again on each call.
  if (!goal) return nullptr;
  return &goalViews_.emplace(goalId, goalViewFrom(goalScores(*goal), *goal, today_)).first->second;
}

const ScoreView& ScoringCache::scorecardView(const std::string& scorecardId) {
  auto found = scorecardViews_.find(scorecardId);
  if (found != scorecardViews_.end()) return found->second;
  auto scores = scorecardWeekScores(
      *index_, scorecardId,
      [this](const plan::Goal& goal) -> const WeekScores& { return goalScores(goal); });
  return scorecardViews_.emplace(scorecardId, scoreViewOf(scores.series, scores.soFar))
      .first->second;
}

std::array<ScoreView, 4> ScoringCache::scorecardViews() {
  std::array<ScoreView, 4> out;
  for (std::size_t s = 0; s < 4; ++s) out[s] = scorecardView(scorecardOrder()[s]);
  return out;
}

const ScoreView& ScoringCache::overallView() {
  if (overallView_) return *overallView_;
  std::array<WeekScores, 4> scorecards;
  for (std::size_t s = 0; s < 4; ++s) {
    // The scorecard views hold exactly these scores; their series and so-far are reused.
    const ScoreView& view = scorecardView(scorecardOrder()[s]);
    scorecards[s].series = view.series;
    scorecards[s].soFar = view.soFar;
  }
  auto scores = overallWeekScores(scorecards);
  overallView_ = scoreViewOf(scores.series, scores.soFar);
  return *overallView_;
}

const Pace* ScoringCache::pace(const std::string& goalId) {
  auto found = paces_.find(goalId);
  if (found != paces_.end()) return &found->second;
  const ScoreView* view = goalView(goalId);
  if (!view) return nullptr;
  // goalView returned non-null only because the index found this goal, so the dereference holds.
  const plan::Goal& goal = *index_->goal(goalId);
  return &paces_.emplace(goalId, paceFrom(*index_, goal, *view, today_)).first->second;
}

const MeasureView* ScoringCache::measureView(const std::string& measureId) {
  auto found = measureViews_.find(measureId);
  if (found != measureViews_.end()) return &found->second;
  // Searches the cached copy of the measures linearly. A measure whose goal is not in the index
  // gets nullptr and nothing is cached.
  for (const auto& measure : measures_) {
    if (measure.id != measureId) continue;
    const plan::Goal* goal = index_->goal(measure.goalId);
    if (!goal) return nullptr;
    return &measureViews_.emplace(measureId, scoring::measureView(*index_, measure, *goal, today_))
                .first->second;
  }
  return nullptr;
}

ScoringCache& sessionScoring() {
  static ScoringCache cache;
  std::uint64_t revision = 0;
  // The largest of the three field revisions stands for the plan. For example, goals at 5,
  // measures at 7 and check-ins at 3 give 7.
  for (const char* field : {"goals", "measures", "checkIns"}) {
    revision = std::max(revision, plan::sessionFieldRevision(field));
  }
  cache.sync(plan::sessionPlan(), dates::todayDate(), revision);
  return cache;
}

}  // namespace tovrika::scoring
