/*
 * Builds the Getting Started hub from a plan: hubOf walks the effective scorecards in their given
 * order, counts each one's active and Later goals, checks whether the profile lists it as set up,
 * and picks the card's line. Progress and the greeting are then derived from the finished cards
 * list.
 */
#include "start/hub.h"

#include <algorithm>

#include "plan/scorecards.h"
#include "support/text.h"

namespace tovrika::start {
namespace {

int goalsIn(const plan::Plan& plan, const std::string& scorecardId, const char* state) {
  return static_cast<int>(std::count_if(
      plan.goals.begin(), plan.goals.end(),
      [&](const auto& goal) { return goal.scorecardId == scorecardId && goal.state == state; }));
}

bool isSetUp(const plan::Plan& plan, const std::string& scorecardId) {
  const auto& setUp = plan.profile.scorecardsSetUp;
  return std::find(setUp.begin(), setUp.end(), scorecardId) != setUp.end();
}

}  // namespace

// An empty first word yields an empty string, so the greeting reads "Your plan is up and running."
// with no stray comma.
std::string nameComma(std::string_view name) {
  const std::string first = text::firstWord(name);
  return first.empty() ? "" : ", " + first;
}

std::string hubGoalsLine(int active, int later) {
  std::string line = std::to_string(active) + (active == 1 ? " active goal" : " active goals");
  // Later is left out when it is zero: (2,0) gives "2 active goals" and (1,3) gives "1 active
  // goal, 3 in Later".
  if (later > 0) line += ", " + std::to_string(later) + " in Later";
  return line;
}

std::string hubNotSetUpLine(std::string_view blurb, int goals) {
  std::string line = std::string(blurb) + ". ";
  if (goals > 0) {
    return line + "You already have " + std::to_string(goals) + (goals == 1 ? " goal" : " goals") +
           " here. Setting it up adds the check-up and example people.";
  }
  return line + "Ten quick statements, three example people, and your goals in order.";
}

Hub hubOf(const plan::Plan& plan) {
  Hub hub;
  bool mainGiven = false;
  // mainGiven flips on the first card that is not set up, so only that one gets mainButton.
  for (const auto& card : plan::effectiveScorecards(plan.scorecards)) {
    HubScorecard out;
    out.id = card.id;
    out.name = card.name;
    out.question = card.question;
    out.setUp = isSetUp(plan, card.id);
    out.active = goalsIn(plan, card.id, "active");
    out.later = goalsIn(plan, card.id, "later");
    if (out.setUp) {
      out.goalsLine = hubGoalsLine(out.active, out.later);
    } else {
      // Passing active plus Later means a scorecard holding only Later goals still gets the "You
      // already have" wording.
      out.notSetUpLine = hubNotSetUpLine(card.blurb, out.active + out.later);
      out.mainButton = !mainGiven;
      mainGiven = true;
    }
    hub.scorecards.push_back(std::move(out));
  }

  HubProgress& progress = hub.progress;
  progress.total = static_cast<int>(hub.scorecards.size());
  // This is counted from the built cards, so ids in scorecardsSetUp that match no effective
  // scorecard do not raise it.
  progress.setUp = static_cast<int>(std::count_if(hub.scorecards.begin(), hub.scorecards.end(),
                                                  [](const auto& s) { return s.setUp; }));
  // With no scorecards, 0 equals 0 and the all-set-up wording is used. Example: 2 of 4 gives
  // ringLabel "2 of 4 scorecards set up" and ringText "2/4".
  const bool allSetUp = progress.setUp == progress.total;
  const std::string counted =
      std::to_string(progress.setUp) + " of " + std::to_string(progress.total);
  progress.ringLabel = counted + " scorecards set up";
  progress.ringText = std::to_string(progress.setUp) + "/" + std::to_string(progress.total);
  progress.line = progress.ringLabel;
  progress.note = allSetUp ? "Nice work. Check in as you go and Tovrika keeps the score."
                           : "Balance is the goal: a plan works best when all four sides of "
                             "your life are in it.";

  const std::string comma = nameComma(plan.profile.name);
  hub.greeting = allSetUp ? "All four scorecards are set up" + comma +
                                ". Your whole life is on one screen now."
                          : "Your plan is up and running" + comma +
                                ". Add the other scorecards when you are ready. Each one takes "
                                "about five minutes.";
  return hub;
}

}  // namespace tovrika::start
