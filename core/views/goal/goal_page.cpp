/*
 * Assembles the whole goal page as one JSON object by calling each section's builder with the same
 * cache, plan and goal. It first picks the measures several sections share: the first "do"
 * measure, the measure whose check-in is due, and the first "do" measure that is not doneOrNot. It
 * then decides which of the evaluation and adjust panels apply. At most one of them does, because
 * evaluate needs the goal ended and adjust needs it still running.
 */
#include "views/goal/goal_page.h"

#include "plan/scorecards.h"
#include "scoring/due.h"
#include "scoring/levels.h"
#include "scoring/week_scores.h"
#include "views/goal/calendar.h"
#include "views/goal/connections.h"
#include "views/goal/goal_settings.h"
#include "views/goal/hero.h"
#include "views/goal/journal.h"
#include "views/goal/me_actions.h"
#include "views/goal/panels.h"
#include "views/goal/progress.h"
#include "views/goal/ways.h"

namespace tovrika::views::goal {
namespace {

using Json = nlohmann::json;

// Gives the first measure with role "do", else the first measure of any role, else null when the
// goal has no measures.
const plan::Measure* firstDoMeasure(const std::vector<plan::Measure>& measures) {
  for (const auto& measure : measures) {
    if (measure.role == "do") return &measure;
  }
  return measures.empty() ? nullptr : &measures.front();
}

// A missing measure becomes JSON null, so the page keeps the key.
Json idOf(const plan::Measure* measure) {
  return measure ? Json(measure->id) : Json(nullptr);
}

// Where the goal lives: its scorecard, area, rank among the active goals, and other scorecards.
Json stripJson(const plan::Plan& plan, const plan::Goal& goal) {
  const plan::EffectiveScorecard home = plan::effectiveScorecard(plan.scorecards, goal.scorecardId);
  Json rank = nullptr;
  if (goal.state == "active") {
    // The rank is the 1-based position in rankedGoals for the home scorecard, such as "2 of 5". A
    // goal missing from that list keeps a null rank.
    const std::vector<plan::Goal> ranked = scoring::rankedGoals(plan.goals, goal.scorecardId);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      if (ranked[i].id == goal.id) {
        rank = std::to_string(i + 1) + " of " + std::to_string(ranked.size());
      }
    }
  }
  Json alsoIn = Json::array();
  for (const auto& id : goal.alsoIn) {
    alsoIn.push_back(
        {{"id", id}, {"text", "Also in " + plan::effectiveScorecard(plan.scorecards, id).name}});
  }
  // An empty area is sent as null.
  return {{"scorecardId", home.id},
          {"scorecardName", home.name},
          {"area", goal.area.empty() ? Json(nullptr) : Json(goal.area)},
          {"rank", rank},
          {"alsoIn", std::move(alsoIn)}};
}

// The notice of a goal that is not active, and the note a refused "Make active" adds to it.
Json noticeJson(const plan::Plan& plan, const plan::Goal& goal) {
  if (goal.state == "active") return nullptr;
  // Any state other than active and later reads as done.
  const bool later = goal.state == "later";
  const std::string name = plan::effectiveScorecard(plan.scorecards, goal.scorecardId).name;
  // sixActive and scorecardFull travel with the notice, so a refused "Make active" can add its
  // note from this same answer.
  return {{"bold", later ? "This goal is in Later." : "This goal is done."},
          {"wide", later ? " It is saved, and it does not count in your score until you make it "
                           "active."
                         : " It no longer counts in your score."},
          {"phone", later ? " It does not count in your score until you make it active."
                          : " It no longer counts in your score."},
          {"sixActive", " Six goals are already active in " + name + ". Move one to Later first."},
          {"scorecardFull", scorecardFullFor(plan, goal)},
          {"toast", "This goal is active"}};
}

}  // namespace

Json goalPageJson(scoring::ScoringCache& cache, const plan::Plan& plan, const std::string& goalId) {
  const scoring::ScoringIndex& index = cache.index();
  const plan::Goal* goal = index.goal(goalId);
  if (!goal) return nullptr;
  const std::string& today = cache.today();
  const std::vector<plan::Measure>& measures = index.measuresOf(goal->id);

  const plan::Measure* firstDo = firstDoMeasure(measures);
  // Starts at firstDo and moves to the first measure, in the index's order, whose check-in is due
  // today.
  const plan::Measure* checkInMeasure = firstDo;
  for (const auto& measure : measures) {
    if (scoring::isCheckInDue(index, measure, *goal, today)) {
      checkInMeasure = &measure;
      break;
    }
  }
  const plan::Measure* lowerTarget = nullptr;
  for (const auto& measure : measures) {
    // Takes a "do" measure of any kind except doneOrNot; it stays null when there is none.
    if (measure.role == "do" && measure.kind != "doneOrNot") {
      lowerTarget = &measure;
      break;
    }
  }

  // The evaluation panel takes over once an active goal has ended; the adjust panel shows while
  // it runs and slips.
  const bool active = goal->state == "active";
  const bool ended = scoring::isEnded(*goal, today);
  const scoring::ScoreView& view = *cache.goalView(goal->id);
  std::string lastFace;
  // A provisional score gives no face, so it cannot mark the goal as slipping on its own.
  if (!view.provisional && view.score) lastFace = scoring::levelFor(*view.score);
  // Any one of three signs is enough: a last face of off or slipping, a pace that is behind, or a
  // course correction waiting in the plan.
  const bool slipping = lastFace == "off" || lastFace == "slipping" ||
                        cache.pace(goal->id)->status == "behind" ||
                        waitingCourseCorrection(plan, goal->id) != nullptr;
  Json evaluate = active && ended ? evaluatePanelJson(cache, *goal) : Json(nullptr);
  Json adjust = active && !ended && slipping ? adjustPanelJson(cache, plan, *goal, lowerTarget)
                                             : Json(nullptr);

  // The calendar is null when the goal has no measures, since firstDo is then null.
  return {{"id", goal->id},
          {"name", goal->name},
          {"state", goal->state},
          {"strip", stripJson(plan, *goal)},
          {"notice", noticeJson(plan, *goal)},
          {"hero", heroJson(cache, *goal)},
          {"words", goalWordsJson(cache, *goal)},
          {"evaluate", std::move(evaluate)},
          {"adjust", std::move(adjust)},
          {"checkInMeasureId", idOf(checkInMeasure)},
          {"firstDoMeasureId", idOf(firstDo)},
          {"lowerTargetMeasureId", idOf(lowerTarget)},
          {"progress", progressJson(cache, plan, *goal)},
          {"calendar", firstDo ? calendarJson(cache, plan, *goal, *firstDo) : Json(nullptr)},
          {"ways", waysJson(cache, plan, *goal)},
          {"actions", meActionsJson(plan, *goal, today)},
          {"journal", journalJson(plan, *goal, today)},
          {"connections", connectionsJson(plan, *goal)}};
}

}  // namespace tovrika::views::goal
