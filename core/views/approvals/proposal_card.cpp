/*
 * Turns one proposal into the JSON of its card. proposalCardJson first words every option against
 * the plan and today through changeWords and keeps only those that still apply. That fitted list
 * then decides the options shown, the Suggested chip, the choose and approve wording and the
 * no-fit notice, and it is passed to contextOf so that a vitalFew card lists Me Dos for those same
 * options. Scores come from the cache and reach a card only for finished weeks, through
 * completedScore.
 */
#include "views/approvals/proposal_card.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "guidance/change_words.h"
#include "guidance/kind_words.h"
#include "plan/dates.h"
#include "plan/scorecards.h"
#include "scoring/pace.h"
#include "support/text.h"
#include "views/plans/goal_badge.h"

namespace tovrika::views::approvals {
namespace {

using Json = nlohmann::json;

// Shown when no option still applies, the same case in which the approve button is null.
constexpr const char* kNoFit =
    "This proposal no longer fits your plan, so there is nothing to approve. You can dismiss it.";

// Null when no goal id is given or no goal in the plan carries it.
const plan::Goal* cardGoal(const plan::Plan& plan, const plan::Opt<plan::Text>& id) {
  if (!id) return nullptr;
  for (const auto& goal : plan.goals) {
    if (goal.id == *id) return &goal;
  }
  return nullptr;
}

// A week still under way has no face yet, so cards show only what a finished week scored.
scoring::Score completedScore(const scoring::ScoreView* view) {
  // A missing view and a still-provisional one both give no score.
  if (!view || view->provisional) return std::nullopt;
  return view->score;
}

// Copies only the finished-week score into an otherwise default view, so the badge reflects
// nothing else from the cached view.
Json badgeOfCompleted(scoring::ScoringCache& cache, const plan::Goal& goal) {
  scoring::ScoreView completed;
  completed.score = completedScore(cache.goalView(goal.id));
  return plans::badgeJson(completed);
}

// Only a proposal from an earlier day says when it came; today's is plainly new.
Json proposedWords(const plan::Proposal& proposal, const std::string& today) {
  // ago counts calendar days between the day of createdAt and today, so a proposal from late the
  // night before already reads "Proposed yesterday".
  const std::string day = dates::dateOfMillis(static_cast<std::int64_t>(proposal.createdAt));
  const long long ago = dates::daysBetween(day, today);
  if (ago == 0) return nullptr;
  if (ago == 1) return "Proposed yesterday";
  return "Proposed " + dates::shortDate(day);
}

// A goal the cache has no pace for is worded from a default Pace. The why text is trimmed, and a
// blank one nulls both the term and the why.
Json goalContext(scoring::ScoringCache& cache, const plan::Goal& goal) {
  const scoring::Pace* pace = cache.pace(goal.id);
  const scoring::Pace shown = pace ? *pace : scoring::Pace{};
  const std::string why = text::trim(goal.why);
  return {
      {"type", "goal"},
      {"goalId", goal.id},
      {"name", goal.name},
      {"badge", badgeOfCompleted(cache, goal)},
      {"pace", scoring::paceWords(shown)},
      {"daysLeft", scoring::daysLeftWords(shown.daysLeft, scoring::isEnded(goal, cache.today()))},
      {"term", why.empty() ? Json(nullptr) : Json("why")},
      {"why", why.empty() ? Json(nullptr) : Json(why)}};
}

Json balanceContext(scoring::ScoringCache& cache, const plan::Plan& plan) {
  Json items = Json::array();
  // Only the effective scorecards are listed, each with its finished-week score or null.
  for (const auto& scorecard : plan::effectiveScorecards(plan.scorecards)) {
    const scoring::Score score = completedScore(&cache.scorecardView(scorecard.id));
    items.push_back({{"scorecardId", scorecard.id},
                     {"name", scorecard.name},
                     {"score", score ? Json(*score) : Json(nullptr)}});
  }
  return {{"type", "balance"}, {"items", std::move(items)}};
}

// The Me Dos an option would add, each beside the face of the goal it serves.
Json meDoItems(scoring::ScoringCache& cache, const plan::Plan& plan, const plan::Change& change) {
  // Collects either a lone addMeDo change or the addMeDo parts of a batch; any other change gives
  // an empty list.
  std::vector<const plan::Change*> meDos;
  if (change.type == "addMeDo") meDos.push_back(&change);
  if (change.type == "batch" && change.changes) {
    for (const auto& part : *change.changes) {
      if (part.type == "addMeDo") meDos.push_back(&part);
    }
  }
  Json items = Json::array();
  for (const plan::Change* meDo : meDos) {
    // A Me Do whose goal is gone still gets a badge, from an empty view, and its "for" line is
    // null.
    const plan::Goal* goal = cardGoal(plan, meDo->goalId);
    const Json badge =
        goal ? badgeOfCompleted(cache, *goal) : plans::badgeJson(scoring::ScoreView{});
    items.push_back({{"item", text::trim(meDo->item.value_or(""))},
                     {"level", badge["level"]},
                     {"word", badge["word"]},
                     {"for", goal ? Json("For " + goal->name) : Json(nullptr)}});
  }
  return items;
}

// An option that still applies, held together with its words so they are worked out only once per
// card.
struct Fitting {
  const plan::ProposalOption* option;
  guidance::ChangeWords words;
};

Json contextOf(scoring::ScoringCache& cache, const plan::Plan& plan, const plan::Proposal& proposal,
               const std::vector<Fitting>& fitting) {
  // courseCorrection and evaluate cards show their goal, or null when it has gone; balance and
  // vitalFew have their own context, and every other kind gets null.
  if (proposal.kind == "courseCorrection" || proposal.kind == "evaluate") {
    const plan::Goal* goal = cardGoal(plan, proposal.goalId);
    return goal ? goalContext(cache, *goal) : Json(nullptr);
  }
  if (proposal.kind == "balance") return balanceContext(cache, plan);
  if (proposal.kind == "vitalFew") {
    // The card shows the Me Dos of whichever option is picked, so each option brings its own.
    Json byOption = Json::array();
    for (const Fitting& fit : fitting) {
      byOption.push_back(
          {{"optionId", fit.option->id}, {"items", meDoItems(cache, plan, fit.option->change)}});
    }
    return {{"type", "vitalFew"}, {"byOption", std::move(byOption)}};
  }
  return nullptr;
}

}  // namespace

Json proposalCardJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                      const plan::Proposal& proposal) {
  const std::string& today = cache.today();
  // Options that no longer fit the plan are not offered: approving one would change nothing.
  std::vector<Fitting> fitting;
  for (const auto& option : proposal.options) {
    guidance::ChangeWords words = guidance::changeWords(option.change, plan, today);
    if (words.applies) fitting.push_back({&option, std::move(words)});
  }
  // Choosing needs at least two options that still fit.
  const bool choose = fitting.size() >= 2;
  // "Suggested" belongs to the first option raised, and only while it is still on offer first.
  const bool firstStillFirst = !fitting.empty() && fitting.front().option == &proposal.options[0];

  Json options = Json::array();
  for (std::size_t i = 0; i < fitting.size(); ++i) {
    const Fitting& fit = fitting[i];
    const bool suggested = choose && i == 0 && firstStillFirst;
    // Every option of a checkInNudge, and any option whose change is of type "none", opens the
    // check-in.
    options.push_back(
        {{"id", fit.option->id},
         {"label", fit.option->label},
         {"chip", suggested ? Json("Suggested") : Json(nullptr)},
         {"effect", fit.words.effect},
         {"done", fit.words.done},
         {"changesPlan", fit.words.changesPlan},
         {"opensCheckIn", proposal.kind == "checkInNudge" || fit.option->change.type == "none"}});
  }

  Json approve = nullptr;
  // A single fitted option that does not change the plan puts its own label on the button, any
  // other non-empty list says "Approve", and no fitted option leaves the button null.
  if (fitting.size() == 1 && !fitting.front().words.changesPlan) {
    // A lone way that only opens a screen says where it goes.
    approve = fitting.front().option->label;
  } else if (!fitting.empty()) {
    approve = "Approve";
  }
  // ifApprove appears only for a single fitted option that changes the plan.
  const bool single = fitting.size() == 1;
  return {{"id", proposal.id},
          {"kind", proposal.kind},
          {"word", guidance::cardWord(proposal.kind)},
          {"proposed", proposedWords(proposal, today)},
          {"title", proposal.title},
          {"reason", proposal.reason},
          {"context", contextOf(cache, plan, proposal, fitting)},
          {"options", std::move(options)},
          {"choose", choose ? Json("Choose one") : Json(nullptr)},
          {"ifApprove",
           single && fitting.front().words.changesPlan ? Json("If you approve") : Json(nullptr)},
          {"noFit", fitting.empty() ? Json(kNoFit) : Json(nullptr)},
          {"approve", approve},
          {"dismiss", "Dismiss"},
          {"staleToast", "Nothing changed. That proposal no longer fits your plan."},
          {"dismissToast", "Dismissed. Nothing in your plan changed."}};
}

// Searches in plan order, so the first proposal with that id is the one shown.
Json proposalCardById(scoring::ScoringCache& cache, const plan::Plan& plan, const std::string& id) {
  for (const auto& proposal : plan.proposals) {
    if (proposal.id == id) return proposalCardJson(cache, plan, proposal);
  }
  return nullptr;
}

}  // namespace tovrika::views::approvals
