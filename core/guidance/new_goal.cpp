/*
 * Suggests library goals for each of the four scorecards that was set up in Getting Started but
 * has no active goal, with one key per scorecard per month. ideasFor ranks the library goals for
 * that scorecard that are not yet in the plan. Each goal's need is the lowest assessment answer
 * over its tags, so goals about the worst-rated topics come first. chosenIdeas keeps the neediest
 * goal and, where possible, a second one about a different first tag, and each choice becomes an
 * addGoal option built from the library draft.
 */
#include <algorithm>
#include <map>

#include "goals/knowme/knowme.h"
#include "goals/library/library.h"
#include "guidance/kinds.h"
#include "plan/scorecards.h"
#include "scoring/week_scores.h"

namespace tovrika::guidance {
namespace {

bool hasOwnActiveGoal(const RunContext& context, const std::string& scorecardId) {
  // Any active goal on the scorecard counts, whatever its state or pace.
  return std::any_of(context.active.begin(), context.active.end(), [&](const ActiveGoal& entry) {
    return entry.goal->scorecardId == scorecardId;
  });
}

// Per topic, the lowest answer given to the scorecard's statements about it.
std::map<std::string, double> lowestAnswers(const plan::Plan& plan,
                                            const std::string& scorecardId) {
  std::map<std::string, double> lowest;
  for (const auto& statement : knowme::statements()) {
    if (statement.scorecardId != scorecardId) continue;
    auto answer = plan.assessment.find(statement.id);
    if (answer == plan.assessment.end()) continue;
    // The first answer for a tag is inserted, and later answers for the same tag keep the minimum.
    auto [at, fresh] = lowest.emplace(statement.tag, answer->second);
    if (!fresh) at->second = std::min(at->second, answer->second);
  }
  return lowest;
}

struct Idea {
  const goals::LibraryGoal* goal;
  double need;  // the lowest answer over its topics; an unrated topic counts as neutral
};

std::vector<Idea> ideasFor(const RunContext& context, const std::string& scorecardId) {
  const auto answers = lowestAnswers(*context.plan, scorecardId);
  std::vector<Idea> ideas;
  for (const auto& goal : goals::libraryGoals()) {
    if (goal.scorecardId != scorecardId || goals::inPlanByLibraryIdOrName(*context.plan, goal)) {
      continue;
    }
    std::optional<double> need;
    for (const auto& tag : goal.tags) {
      auto answer = answers.find(tag);
      // An unrated tag counts as 0, so only answers below 0 make a goal needier than neutral.
      const double value = answer == answers.end() ? 0 : answer->second;
      // A goal without tags keeps need unset and falls back to 0 below.
      need = need ? std::min(*need, value) : value;
    }
    ideas.push_back({&goal, need.value_or(0)});
  }
  // Stable, so equal needs keep library order.
  std::stable_sort(ideas.begin(), ideas.end(),
                   [](const Idea& a, const Idea& b) { return a.need < b.need; });
  return ideas;
}

std::string firstTag(const goals::LibraryGoal& goal) {
  return goal.tags.empty() ? std::string() : goal.tags.front();
}

// The neediest idea, and a second about another main topic when there is one.
std::vector<Idea> chosenIdeas(const std::vector<Idea>& ideas) {
  if (ideas.empty()) return {};
  std::vector<Idea> chosen = {ideas.front()};
  if (ideas.size() < 2) return chosen;
  // The second idea is the neediest one whose first tag differs from the top idea's first tag.
  auto other = std::find_if(ideas.begin() + 1, ideas.end(), [&](const Idea& idea) {
    return firstTag(*idea.goal) != firstTag(*ideas.front().goal);
  });
  // When every idea shares the top idea's first tag, the runner-up is taken anyway.
  chosen.push_back(other != ideas.end() ? *other : ideas[1]);
  return chosen;
}

}  // namespace

void raiseNewGoals(const RunContext& context, Admission& admission) {
  const auto& setUp = context.plan->profile.scorecardsSetUp;
  const auto scorecards = plan::effectiveScorecards(context.plan->scorecards);
  // Scorecards are visited in scorecardOrder, which is the same position used to index the
  // effective scorecard names.
  for (std::size_t s = 0; s < 4; ++s) {
    const std::string id = scoring::scorecardOrder()[s];
    if (std::find(setUp.begin(), setUp.end(), id) == setUp.end()) continue;
    if (hasOwnActiveGoal(context, id)) continue;
    const std::string key = "newgoal:" + id + ":" + context.month;
    if (!admission.admissible("newGoal", key, id)) continue;

    const auto chosen = chosenIdeas(ideasFor(context, id));
    const std::string& name = scorecards[s].name;
    // The reason mentions low ratings only when a chosen idea's need is below the neutral 0.
    const bool needy =
        std::any_of(chosen.begin(), chosen.end(), [](const Idea& idea) { return idea.need < 0; });
    const std::string phrase = chosen.size() == 1 ? "here is one idea" : "here are two ideas";
    Candidate candidate;
    candidate.kind = "newGoal";
    candidate.key = key;
    candidate.scorecardId = id;
    candidate.title = "A goal to consider for " + name;
    candidate.reason = name + " has no active goal yet, so " + phrase +
                       (needy ? " that fit the statements you rated lowest." : " to start with.");
    for (const auto& idea : chosen) {
      plan::Change change;
      change.type = "addGoal";
      change.draft = goals::libraryDraft(*idea.goal);
      candidate.options.push_back({"Add goal: " + idea.goal->name, std::move(change)});
    }
    admission.add(std::move(candidate));
  }
}

}  // namespace tovrika::guidance
