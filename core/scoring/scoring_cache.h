#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/pace.h"
#include "scoring/score_view.h"
#include "scoring/scoring_index.h"

namespace tovrika::scoring {

// The scoring index and the views read from it, kept between calls. The index is rebuilt
// only when the goals, the measures or the check-ins differ from those it was built from
// (compared by content, so a change made by any path is seen); views are kept against the
// index and "today", and are dropped together whenever either moves. The session's cache
// is told the plan's revision, so a draw's many calls cost a comparison each.
class ScoringCache {
 public:
  // Brings the cache up to the plan's lists and today. `revision`, when given, must move
  // whenever the goals, the measures or the check-ins may have changed: while it stays
  // where it was, the lists are taken as they were and not read again.
  void sync(const plan::Plan& plan, const std::string& today,
            std::optional<std::uint64_t> revision = std::nullopt);

  const ScoringIndex& index() const { return *index_; }
  const std::string& today() const { return today_; }
  // How many times the index was built; tests read it to see that nothing was rebuilt.
  std::uint64_t builds() const { return builds_; }

  const ScoreView* goalView(const std::string& goalId);
  const ScoreView& scorecardView(const std::string& scorecardId);
  const ScoreView& overallView();
  const Pace* pace(const std::string& goalId);
  // Measures are looked up in the index: a measure of no goal has no view.
  const MeasureView* measureView(const std::string& measureId);
  std::array<ScoreView, 4> scorecardViews();

 private:
  struct CheckInKey {
    std::string measureId, date;
    double value;
  };
  bool sameSource(const plan::Plan& plan) const;
  void rebuild(const plan::Plan& plan);
  void dropViews();
  const WeekScores& goalScores(const plan::Goal& goal);

  std::vector<plan::Goal> goals_;
  std::vector<plan::Measure> measures_;
  std::vector<CheckInKey> checkIns_;
  std::unique_ptr<ScoringIndex> index_ = std::make_unique<ScoringIndex>();
  std::uint64_t builds_ = 0;
  bool built_ = false;
  std::optional<std::uint64_t> revision_;
  std::string today_;

  std::map<std::string, WeekScores> goalScores_;
  std::map<std::string, ScoreView> goalViews_;
  std::map<std::string, ScoreView> scorecardViews_;
  std::optional<ScoreView> overallView_;
  std::map<std::string, Pace> paces_;
  std::map<std::string, MeasureView> measureViews_;
};

// The cache of the session's plan, synced to it and to today's date before it is returned.
ScoringCache& sessionScoring();

}  // namespace tovrika::scoring
