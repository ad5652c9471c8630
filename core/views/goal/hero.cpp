#include "views/goal/hero.h"

#include <algorithm>

#include "goals/builder/goal_card.h"
#include "goals/reader/letters.h"
#include "plan/dates.h"
#include "scoring/due.h"
#include "scoring/levels.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::views::goal {

using Json = nlohmann::json;

// The goal's state is tested before the pace, so a done goal reads as done even when its pace says
// "behind".
std::string paceHeadline(const scoring::Pace& pace, bool provisional, const std::string& state) {
  if (state == "done") return "This goal is done";
  if (state == "later") return "This goal is waiting in Later";
  // A provisional week with no pace yet gets a starting line instead of the words paceWords gives
  // for "none".
  if (pace.status == "none" && provisional) return "Your first week is under way";
  const std::string words = scoring::paceWords(pace);
  if (pace.status == "ahead") return "You are " + goals::reader::letters::firstLowered(words);
  if (pace.status == "behind") {
    // When days is empty or zero, a behind pace gets this fixed line instead of the pace words.
    if (!pace.days) return "The last two weeks came in under 70%";
    return "You are " + goals::reader::letters::firstLowered(words);
  }
  // Every other status, "onPace" among them, uses paceWords as written with its capital kept;
  // ahead and behind lower the first letter so it reads after "You are ".
  return words;
}

std::optional<std::string> paceDetail(const scoring::Pace& pace, const plan::Goal& goal,
                                      bool anyScoredWeek, int streak) {
  // State is tested before the pace, so a done goal never gets progress numbers here.
  if (goal.state == "done") return "This goal is marked as done.";
  if (pace.status == "none") {
    // anyScoredWeek tells a lapse after scored weeks apart from a goal that has never been scored.
    if (anyScoredWeek) {
      return "Last week has no check-in, so there is no pace to show. A check-in this week picks "
             "it up again.";
    }
    return "Your first full week of check-ins sets the pace.";
  }
  if (pace.status == "done") return "You reached your target. The rest is keeping it there.";
  // progress and elapsed are fractions scaled by 100 for scoreText, so a progress of 0.4 with an
  // elapsed of 0.5 is passed as 40 and 50.
  if (pace.progress && pace.days) {
    return scoring::scoreText(*pace.progress * 100) + " of the way there, with " +
           scoring::scoreText(pace.elapsed * 100) + " of the time gone.";
  }
  if (pace.status == "behind") return "One small change now can bring it back.";
  // Only an onPace goal with a streak of two or more weeks gets the streak line; a one-week streak
  // gives no detail.
  if (pace.status == "onPace" && streak >= 2) {
    return "Good or better for " + std::to_string(streak) + " weeks in a row.";
  }
  return std::nullopt;
}

Json heroJson(scoring::ScoringCache& cache, const plan::Goal& goal) {
  const std::string& today = cache.today();
  // Both cache lookups are dereferenced unchecked.
  const scoring::ScoreView& view = *cache.goalView(goal.id);
  const scoring::Pace& pace = *cache.pace(goal.id);
  const bool ended = scoring::isEnded(goal, today);
  // True when at least one week in the series has a score, even if the latest week has none.
  const bool anyScored = std::any_of(view.series.begin(), view.series.end(),
                                     [](const scoring::Score& s) { return s.has_value(); });
  const int streak = scoring::weekStreak(cache.index(), goal, today);

  Json face = nullptr;
  // A face needs a settled week with a score; a provisional week shows none.
  if (!view.provisional && view.score) face = scoring::levelFor(*view.score);

  Json status = nullptr;
  // A status appears once there is a score or a pace. The badge's score is null when only a pace
  // exists.
  if (view.score || pace.status != "none") {
    if (view.provisional) {
      status = {{"kind", "soFar"}, {"text", scoring::scoreText(view.score) + " so far this week"}};
    } else {
      status = {{"kind", "badge"}, {"score", view.score ? Json(*view.score) : Json(nullptr)}};
    }
  }
  Json change = nullptr;
  // A change line needs a settled week with both delta and trend. A delta of 3 reads "+3 from the
  // week before", -2 reads "-2 from the week before", and 0 reads as level.
  if (!view.provisional && view.delta && view.trend) {
    change = {
        {"trend", *view.trend},
        {"delta", *view.delta},
        {"text", *view.delta == 0 ? std::string("Level with the week before")
                                  : (*view.delta > 0 ? "+" : "") + std::to_string(*view.delta) +
                                        " from the week before"}};
  }
  Json detail = nullptr;
  if (auto text = paceDetail(pace, goal, anyScored, streak)) detail = *text;

  return {{"face", face},
          {"headline", paceHeadline(pace, view.provisional, goal.state)},
          {"status", status},
          {"change", change},
          {"detail", detail},
          {"ring",
           {{"daysLeft", pace.daysLeft},
            {"totalDays", pace.totalDays},
            {"label", (ended ? "Ended " : "Ends ") + dates::shortDate(goal.endDate)}}}};
}

Json goalWordsJson(scoring::ScoringCache& cache, const plan::Goal& goal) {
  const scoring::Pace& pace = *cache.pace(goal.id);
  const bool ended = scoring::isEnded(goal, cache.today());
  const std::string timeLeft = scoring::daysLeftWords(pace.daysLeft, ended);
  // Text that is blank after trimming becomes null; other text is kept as typed, spaces included.
  auto written = [](const std::string& text) {
    return text::trim(text).empty() ? Json(nullptr) : Json(text);
  };
  return {
      {"want", written(goal.want)},
      {"why", written(goal.why)},
      {"checkIn", std::string(goals::builder::rhythmLabel(goal.rhythm)) + ". " + timeLeft + "."}};
}

}  // namespace tovrika::views::goal
