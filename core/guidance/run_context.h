#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/levels.h"
#include "scoring/pace.h"
#include "scoring/score_view.h"
#include "scoring/scoring_cache.h"
#include "scoring/scoring_index.h"

namespace tovrika::guidance {

// An active goal as one run sees it: its last completed week and its pace, read once and
// shared by every kind of proposal.
struct ActiveGoal {
  const plan::Goal* goal = nullptr;
  scoring::Score lastScore;  // none while last week is unscored (a score so far does not count)
  scoring::Pace pace;
  std::vector<const plan::MeAction*> actions;  // the goal's Me Actions by order, then age
};

// Everything one run reads, built once. `taken` grows as the run picks step texts, so no two
// proposals of a run, and nothing already waiting or on the to-do list, offer the same step.
struct RunContext {
  const plan::Plan* plan = nullptr;
  const scoring::ScoringIndex* index = nullptr;
  std::string today, week, month;
  std::vector<ActiveGoal> active;                  // by scorecard order, rank, creation, id
  std::array<scoring::ScoreView, 4> scorecards{};  // in the fixed scorecard order
  bool overallHasHistory = false;  // a score in one of the overall view's twelve weeks
  std::set<std::string> taken;

  const ActiveGoal* find(const std::string& goalId) const;
  bool isTaken(const std::string& text) const;
  void take(const std::string& text);

 private:
  std::map<std::string, std::size_t> positions_;
  friend RunContext buildRunContext(const plan::Plan&, const scoring::ScoringIndex&,
                                    const std::string&);
  friend RunContext buildRunContext(const plan::Plan&, scoring::ScoringCache&);
};

// Computes every view it needs from the index.
RunContext buildRunContext(const plan::Plan& plan, const scoring::ScoringIndex& index,
                           const std::string& today);
// Reads them from the cache, which keeps them for the next draw; the cache must be synced
// to this plan.
RunContext buildRunContext(const plan::Plan& plan, scoring::ScoringCache& cache);

}  // namespace tovrika::guidance
