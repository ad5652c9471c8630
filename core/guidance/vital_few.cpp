/*
 * Picks the week's vital few: up to three active goals, scored goals first with the lowest
 * last-week score first, each turned into an addMeDo change through meDoText. vitalFewCandidate
 * wraps the picks in one vitalFew proposal keyed by the week, with a single batch option that adds
 * them all. Its wording depends on how many goals were picked and on whether every pick had a
 * score. pickVitalFew takes texts from the context, so it has to run before the kinds that might
 * claim the same texts.
 */
#include <algorithm>

#include "guidance/kinds.h"
#include "guidance/proposal_text.h"
#include "guidance/steps.h"

namespace tovrika::guidance {
namespace {

// Caps how many goals are tried, not how many picks come back.
constexpr std::size_t kVitalFew = 3;
constexpr std::size_t kMostScorecardsOfMeDo = 4;

}  // namespace

std::vector<VitalFewPick> pickVitalFew(RunContext& context) {
  std::vector<const ActiveGoal*> order;
  for (const auto& entry : context.active) order.push_back(&entry);
  // Stable, so goals equal in score and rank keep their place among the active goals.
  std::stable_sort(order.begin(), order.end(), [](const ActiveGoal* a, const ActiveGoal* b) {
    // Scored goals sort before unscored ones. Among scored goals the lower score comes first;
    // equal scores and unscored goals fall back to rank.
    if (a->lastScore.has_value() != b->lastScore.has_value()) return a->lastScore.has_value();
    if (a->lastScore && *a->lastScore != *b->lastScore) return *a->lastScore < *b->lastScore;
    return a->goal->rank < b->goal->rank;
  });
  std::vector<VitalFewPick> picks;
  for (std::size_t i = 0; i < order.size() && i < kVitalFew; ++i) {
    const ActiveGoal& entry = *order[i];
    auto text = meDoText(context, entry);
    // A goal with no free text is skipped and no fourth goal is tried in its place, so fewer than
    // three picks can come back.
    if (!text) continue;
    std::vector<std::string> scorecards = {entry.goal->scorecardId};
    for (const auto& other : entry.goal->alsoIn) {
      // The Me Do names at most four scorecards: the goal's own, then up to three from alsoIn in
      // their order.
      if (scorecards.size() < kMostScorecardsOfMeDo) scorecards.push_back(other);
    }
    picks.push_back({&entry, meDoChange(*entry.goal, *text, std::move(scorecards))});
  }
  return picks;
}

Candidate vitalFewCandidate(const RunContext& context, const std::vector<VitalFewPick>& picks) {
  const int n = static_cast<int>(picks.size());
  // The wording about scoring lowest last week is used only when every pick has a last score.
  const bool allScored = std::all_of(picks.begin(), picks.end(), [](const VitalFewPick& pick) {
    return pick.goal->lastScore.has_value();
  });
  Candidate candidate;
  candidate.kind = "vitalFew";
  candidate.key = "vital:" + context.week;
  if (n == 1) {
    candidate.title = "One small step for this week";
    candidate.reason =
        allScored ? "This goal scored lowest last week, so one small step on it is the quickest "
                    "way to lift your scores."
                  : "One small step on this goal is the most likely way to move your scores "
                    "this week.";
  } else {
    // For example, three picks give "Three small steps for this week".
    candidate.title = capitalised(countWord(n)) + " small steps for this week";
    candidate.reason =
        allScored ? "These " + countWord(n) +
                        " goals scored lowest last week, so one small step on each is the "
                        "quickest way to lift your scores."
                  : "One small step on each of these goals is the most likely way to move your "
                    "scores this week.";
  }
  plan::Change batch;
  batch.type = "batch";
  batch.changes.emplace();
  // Each pick's change is copied into the batch, so the picks passed in stay unchanged.
  for (const auto& pick : picks) batch.changes->push_back(pick.change);
  candidate.options.push_back(
      {n == 1 ? "Add 1 Me Do" : "Add " + std::to_string(n) + " Me Dos", std::move(batch)});
  return candidate;
}

}  // namespace tovrika::guidance
