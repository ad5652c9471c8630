/*
 * Builds the goal lists of a scorecard page as JSON. Ranked goals get their rank, target, score, a
 * line of text and a journal count. Goals from other scorecards that also count here come next,
 * then the goals in the Later and Done states. Every row starts from goalBasics, which reads the
 * goal's view from the scoring cache, and each section adds its own fields. Later rows use the
 * active-goal cap to decide whether a goal can be made active.
 */
#include "views/scorecard/goal_rows.h"

#include "plan/actions/goal_rules.h"
#include "plan/scorecards.h"
#include "scoring/pace.h"
#include "scoring/scoring_json.h"
#include "scoring/words.h"

namespace tovrika::views::scorecard {
namespace {

using Json = nlohmann::json;

// An empty string becomes JSON null, so the client gets null instead of "".
Json textOrNull(const std::string& text) {
  return text.empty() ? Json(nullptr) : Json(text);
}

int journalCount(const plan::Plan& plan, const std::string& goalId) {
  int count = 0;
  // Entries without a goalId are skipped; the whole journal is scanned once for each ranked goal.
  for (const auto& entry : plan.journal) {
    if (entry.goalId && *entry.goalId == goalId) ++count;
  }
  return count;
}

// What every listed goal carries: its id, name, area and view.
Json goalBasics(scoring::ScoringCache& cache, const plan::Goal& goal) {
  // The cache must hold a view for the goal, since goalView's result is dereferenced here without
  // a check.
  return {{"id", goal.id},
          {"name", goal.name},
          {"area", textOrNull(goal.area)},
          {"view", scoring::toJson(*cache.goalView(goal.id))}};
}

// Returns pointers into plan.goals in their plan order, so they stay valid only while the plan is
// unchanged; only the home scorecard is matched, not alsoIn.
std::vector<const plan::Goal*> goalsInState(const plan::Plan& plan, const std::string& scorecardId,
                                            const char* state) {
  std::vector<const plan::Goal*> found;
  for (const auto& goal : plan.goals) {
    if (goal.scorecardId == scorecardId && goal.state == state) found.push_back(&goal);
  }
  return found;
}

}  // namespace

std::optional<std::string> firstTargetWords(const scoring::ScoringIndex& index,
                                            const plan::Goal& goal) {
  const std::vector<plan::Measure>& measures = index.measuresOf(goal.id);
  // Only the first measure's target is used, so other measures of the goal are not described here.
  if (measures.empty()) return std::nullopt;
  return scoring::targetWords(measures.front(), goal.endDate);
}

std::string rankedLine(scoring::ScoringCache& cache, const plan::Goal& goal) {
  const scoring::ScoreView& view = *cache.goalView(goal.id);
  // No score gives the prompt. A provisional week gives this week's words if the first measure has
  // a measure view. All other cases, including a provisional goal with no measure or no measure
  // view, give the pace words.
  if (!view.score) return "A score starts with your first check-in";
  if (view.provisional) {
    const std::vector<plan::Measure>& measures = cache.index().measuresOf(goal.id);
    if (!measures.empty()) {
      const scoring::MeasureView* measureView = cache.measureView(measures.front().id);
      if (measureView) return scoring::thisWeekWords(measures.front(), measureView->soFarResult);
    }
  }
  // cache.pace is dereferenced without a check, so a pace must exist for every goal that reaches
  // this line.
  return scoring::paceWords(*cache.pace(goal.id));
}

Json rankedRowsJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                    const std::vector<plan::Goal>& ranked) {
  const std::string count = std::to_string(ranked.size());
  Json rows = Json::array();
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const plan::Goal& goal = ranked[i];
    const scoring::Pace& pace = *cache.pace(goal.id);
    const int entries = journalCount(plan, goal.id);
    Json row = goalBasics(cache, goal);
    // Ranks start at 1: with 4 goals, the third row reads "Rank 3 of 4".
    row["rank"] = i + 1;
    row["rankText"] = "Rank " + std::to_string(i + 1) + " of " + count;
    // value_or turns a goal with no measure into "No target yet".
    row["target"] = firstTargetWords(cache.index(), goal).value_or("No target yet");
    row["scoreText"] = scoring::scoreText(cache.goalView(goal.id)->score);
    row["line"] = rankedLine(cache, goal);
    row["daysLeft"] = pace.daysLeft;
    row["totalDays"] = pace.totalDays;
    row["journalCount"] = entries;
    row["journalLabel"] = "Journal for " + goal.name + ": " +
                          scoring::countWords(entries, "entry", std::string_view("entries"));
    rows.push_back(std::move(row));
  }
  return rows;
}

Json alsoRowsJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                  const std::vector<plan::Goal>& also) {
  Json rows = Json::array();
  for (const auto& goal : also) {
    const std::string home = plan::effectiveScorecard(plan.scorecards, goal.scorecardId).name;
    Json row = goalBasics(cache, goal);
    // The home is the goal's own scorecard: area "Sleep" from "Health" gives "Sleep, from Health",
    // and no area gives "From Health".
    row["line"] = goal.area.empty() ? "From " + home : goal.area + ", from " + home;
    rows.push_back(std::move(row));
  }
  return rows;
}

Json laterJson(scoring::ScoringCache& cache, const plan::Plan& plan, const std::string& scorecardId,
               int activeCount) {
  const std::vector<const plan::Goal*> later = goalsInState(plan, scorecardId, "later");
  if (later.empty()) return nullptr;
  // Once activeCount reaches kMostActiveGoals, every Later row gets canActivate false and the
  // section carries the full message.
  const bool full = activeCount >= plan::kMostActiveGoals;
  Json rows = Json::array();
  for (const plan::Goal* goal : later) {
    const std::optional<std::string> target = firstTargetWords(cache.index(), *goal);
    std::string line = goal->area;
    // Area and target are joined with a comma when both exist; with neither, the line is empty and
    // textOrNull turns it into null.
    if (target) line = line.empty() ? *target : line + ", " + *target;
    Json row = goalBasics(cache, *goal);
    row["line"] = textOrNull(line);
    row["canActivate"] = !full;
    rows.push_back(std::move(row));
  }
  return {{"count", scoring::countWords(static_cast<double>(later.size()), "goal")},
          {"full", full ? Json("6 goals are already active here. Move one to Later or Done to "
                               "make room.")
                        : Json(nullptr)},
          {"rows", std::move(rows)}};
}

Json doneJson(scoring::ScoringCache& cache, const plan::Plan& plan,
              const std::string& scorecardId) {
  const std::vector<const plan::Goal*> done = goalsInState(plan, scorecardId, "done");
  // As in laterJson, a state with no goals yields null instead of an empty section.
  if (done.empty()) return nullptr;
  Json rows = Json::array();
  for (const plan::Goal* goal : done) rows.push_back(goalBasics(cache, *goal));
  return {{"count", scoring::countWords(static_cast<double>(done.size()), "goal")},
          {"rows", std::move(rows)}};
}

}  // namespace tovrika::views::scorecard
