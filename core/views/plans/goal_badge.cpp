/*
 * Turns a score view into what a goal badge shows: a level face, a word and a text, and wraps the
 * badge with a goal's position, id and name for a list row. viewFace and viewWord sort the view
 * into the same three cases: no score, a provisional week, or a completed score. badgeJson joins
 * their results. goalBadgeJson first looks up the goal's view in the scoring cache.
 */
#include "views/plans/goal_badge.h"

#include "scoring/levels.h"
#include "scoring/words.h"

namespace tovrika::views::plans {

using Json = nlohmann::json;

std::string viewFace(const scoring::ScoreView& view) {
  if (!view.score || view.provisional) return "none";
  return scoring::levelFor(*view.score);
}

std::string viewWord(const scoring::ScoreView& view) {
  if (!view.score) return "No check-in yet";
  if (view.provisional) return "So far this week";
  return scoring::levelInfo(scoring::levelFor(*view.score))->word;
}

Json badgeJson(const scoring::ScoreView& view) {
  const std::string word = viewWord(view);
  std::string text = word;
  if (view.score) {
    // A provisional score reads as the score text plus " so far" with no level word, since the
    // word is then "So far this week". A completed score reads as the level word followed by the
    // score text.
    text = view.provisional ? scoring::scoreText(view.score) + " so far"
                            : word + " " + scoring::scoreText(view.score);
  }
  return {{"level", viewFace(view)}, {"word", word}, {"text", text}};
}

Json goalBadgeJson(scoring::ScoringCache& cache, const plan::Goal& goal) {
  // A goal the index does not hold has nothing scored yet.
  const scoring::ScoreView* view = cache.goalView(goal.id);
  return badgeJson(view ? *view : scoring::ScoreView{});
}

Json goalRowJson(scoring::ScoringCache& cache, const plan::Goal& goal, int position) {
  return {{"position", position},
          {"id", goal.id},
          {"name", goal.name},
          {"badge", goalBadgeJson(cache, goal)}};
}

}  // namespace tovrika::views::plans
