/*
 * Raises at most one balance proposal, for the scorecard lagging furthest behind once the spread
 * across the scorecards reaches the tilt line. raiseBalance finds the lowest and highest completed
 * scorecard scores and keys the proposal to the low scorecard and the month. It asks the admission
 * before building anything. goalToHelp then picks an active goal tied to the low scorecard for an
 * optional Me Do, and an option to open the scorecard always comes last.
 */
#include <vector>

#include "guidance/kinds.h"
#include "guidance/steps.h"
#include "plan/scorecards.h"
#include "scoring/balance.h"
#include "scoring/levels.h"
#include "scoring/week_scores.h"
#include "scoring/words.h"

namespace tovrika::guidance {
namespace {

// Below this last-week score, or behind pace, a goal is the one a small step helps most.
constexpr double kHelpBelow = 70;

// The lowest scorecard's ranked goals, then those also counting there: the first that slips,
// else the lowest scoring, else the first.
const ActiveGoal* goalToHelp(const RunContext& context, const std::string& scorecardId) {
  // Ranked goals come first, so their order decides every tie below. Only goals the context finds
  // as active are kept.
  std::vector<const ActiveGoal*> goals;
  for (const auto& list : {scoring::rankedGoals(context.index->goals, scorecardId),
                           scoring::alsoCountingGoals(context.index->goals, scorecardId)}) {
    for (const auto& goal : list) {
      if (const ActiveGoal* entry = context.find(goal.id)) goals.push_back(entry);
    }
  }
  for (const ActiveGoal* entry : goals) {
    // The first goal in list order that is behind pace or scored under kHelpBelow wins outright,
    // even when a later goal scored lower.
    if ((entry->lastScore && *entry->lastScore < kHelpBelow) || entry->pace.status == "behind") {
      return entry;
    }
  }
  const ActiveGoal* lowest = nullptr;
  for (const ActiveGoal* entry : goals) {
    // Goals without a last score are skipped. The strict comparison keeps the earliest of equal
    // scores.
    if (entry->lastScore && (!lowest || *entry->lastScore < *lowest->lastScore)) lowest = entry;
  }
  if (lowest) return lowest;
  // This is null only when neither list named an active goal, and then the caller adds no Me Do
  // option.
  return goals.empty() ? nullptr : goals.front();
}

}  // namespace

void raiseBalance(RunContext& context, Admission& admission) {
  const std::vector<scoring::ScoreView> views(context.scorecards.begin(), context.scorecards.end());
  const auto spread = scoring::balanceSpread(views);
  // With no spread, or one below kTiltAt, no balance proposal is raised.
  if (!spread || *spread < scoring::kTiltAt) return;

  // Completed scores only, rounded as the spread rounds them; a tie keeps the earlier one.
  int lowest = -1, highest = -1;
  // The four scorecard slots are shared by position with scorecardOrder and effectiveScorecards,
  // so an index found here names the same scorecard in both.
  for (int s = 0; s < 4; ++s) {
    const auto& view = context.scorecards[static_cast<std::size_t>(s)];
    if (!view.score || view.provisional) continue;
    const double rounded = scoring::roundHalfUp(*view.score);
    // roundedAt reads back only indexes already stored in lowest or highest, and those always
    // passed the score and provisional check.
    auto roundedAt = [&](int at) {
      return scoring::roundHalfUp(*context.scorecards[static_cast<std::size_t>(at)].score);
    };
    // Ties use the rounded values, so 62.5 (63) and 63.4 (63) count as equal, and the earlier
    // scorecard is kept.
    if (lowest < 0 || rounded < roundedAt(lowest)) lowest = s;
    if (highest < 0 || rounded > roundedAt(highest)) highest = s;
  }
  // No completed scorecard this week means no pair to compare.
  if (lowest < 0 || highest < 0) return;

  const std::string lowId = scoring::scorecardOrder()[static_cast<std::size_t>(lowest)];
  // The key names only the low scorecard and the month, so a different high scorecard does not
  // make a new key.
  const std::string key = "balance:" + lowId + ":" + context.month;
  if (!admission.admissible("balance", key)) return;

  const auto scorecards = plan::effectiveScorecards(context.plan->scorecards);
  const std::string& lowName = scorecards[static_cast<std::size_t>(lowest)].name;
  const std::string& highName = scorecards[static_cast<std::size_t>(highest)].name;
  Candidate candidate;
  candidate.kind = "balance";
  candidate.key = key;
  candidate.scorecardId = lowId;
  candidate.title = lowName + " is " + std::to_string(*spread) + " points behind " + highName;
  candidate.reason =
      highName + " was " +
      scoring::scoreText(context.scorecards[static_cast<std::size_t>(highest)].score) +
      " last week and " + lowName + " was " +
      scoring::scoreText(context.scorecards[static_cast<std::size_t>(lowest)].score) +
      ", so one small step for " + lowName + " could even things out.";
  // The Me Do option needs both a goal to help and a Me Do text for it. Without either, the card
  // offers only the option to open the scorecard.
  if (const ActiveGoal* help = goalToHelp(context, lowId)) {
    candidate.goalId = help->goal->id;
    if (auto text = meDoText(context, *help)) {
      candidate.options.push_back({"Add a Me Do", meDoChange(*help->goal, *text, {lowId})});
    }
  }
  candidate.options.push_back({"Open " + lowName, openChange("scorecard." + lowId)});
  admission.add(std::move(candidate));
}

}  // namespace tovrika::guidance
