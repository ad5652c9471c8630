/*
 * Builds the JSON of Ostrel's approvals page from a plan. The waiting proposals are picked and
 * ordered by kind once, and that one list feeds both the approve-all banner and the cards, so the
 * banner's count matches the cards shown. Decided proposals go to the Earlier section, latest
 * decision first. approvable decides which waiting proposals the banner's ids hold, and whether
 * the banner shows in turn sets the waiting heading and the card level.
 */
#include "views/approvals/approvals_page.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "guidance/change_words.h"
#include "guidance/kind_words.h"
#include "plan/dates.h"
#include "views/approvals/proposal_card.h"

namespace tovrika::views::approvals {
namespace {

using Json = nlohmann::json;

// stable_sort keeps the plan's order among proposals of the same kind, so only differing kind
// ranks reorder them.
std::vector<const plan::Proposal*> waitingInKindOrder(const plan::Plan& plan) {
  std::vector<const plan::Proposal*> out;
  for (const auto& proposal : plan.proposals) {
    if (proposal.state == "waiting") out.push_back(&proposal);
  }
  std::stable_sort(out.begin(), out.end(), [](const plan::Proposal* a, const plan::Proposal* b) {
    return guidance::kindOrder(a->kind) < guidance::kindOrder(b->kind);
  });
  return out;
}

// Shown only when at least two proposals wait and at least one is approvable. For example, three
// waiting with one that only opens a screen give two ids, staying = 1 and the text ending ", so 1
// will stay here.".
Json bannerOf(const std::vector<const plan::Proposal*>& waiting) {
  Json ids = Json::array();
  for (const plan::Proposal* proposal : waiting) {
    if (approvable(*proposal)) ids.push_back(proposal->id);
  }
  if (waiting.size() < 2 || ids.empty()) return nullptr;
  const std::size_t staying = waiting.size() - ids.size();
  std::string text =
      "Approve all takes the first choice of each proposal and skips the ones that only open a "
      "screen";
  if (staying > 0) text += ", so " + std::to_string(staying) + " will stay here";
  return {{"heading", std::to_string(waiting.size()) + " proposals are waiting"},
          {"text", text + "."},
          {"button", "Approve all"},
          {"ids", std::move(ids)}};
}

Json emptyOf(const plan::Plan& plan) {
  // With no goal there is nothing to check in yet: the way in is to start one.
  const bool anyGoal = !plan.goals.empty();
  return {{"title", "Nothing is waiting."},
          {"text", "Ostrel speaks up when your plan needs a change."},
          {"button", anyGoal ? "Check in" : "Get started"},
          {"action", anyGoal ? "checkIn" : "start"}};
}

// A proposal with no decision time falls back to its creation time, so it still sorts and still
// gets a day.
plan::Moment decidedMoment(const plan::Proposal& proposal) {
  return proposal.decidedAt.value_or(proposal.createdAt);
}

// Gaps of 0 and 1 days become words; any other value of ago shows the short date.
std::string decisionDay(const plan::Proposal& proposal, const std::string& today) {
  const std::string day = dates::dateOfMillis(static_cast<std::int64_t>(decidedMoment(proposal)));
  const long long ago = dates::daysBetween(day, today);
  if (ago == 0) return "Today";
  if (ago == 1) return "Yesterday";
  return dates::shortDate(day);
}

// parts hold, in order, the kind's word, the chosen option's label, a note on a partial approval,
// and the decision day; the option label and the note appear only for approved proposals.
Json earlierRow(const plan::Proposal& proposal, const std::string& today) {
  const bool approved = proposal.state == "approved";
  Json parts = Json::array({guidance::cardWord(proposal.kind)});
  // Which way was taken matters only where there was a choice.
  if (approved && proposal.options.size() > 1 && proposal.chosenOptionId) {
    for (const auto& option : proposal.options) {
      // A chosen id that matches no option adds nothing.
      if (option.id == *proposal.chosenOptionId) parts.push_back("Chose: " + option.label);
    }
  }
  if (approved && proposal.partial) parts.push_back(guidance::partNote(*proposal.partial));
  parts.push_back(decisionDay(proposal, today));
  return {{"id", proposal.id},
          {"mark", approved ? "approved" : "dismissed"},
          {"title", proposal.title},
          {"parts", std::move(parts)},
          {"state", guidance::proposalStateWords(proposal)}};
}

// Null when nothing has been decided, so the section is left out. Later decisions come first,
// equal moments fall back to kind order, and stable_sort keeps the plan's order after that.
Json earlierOf(const plan::Plan& plan, const std::string& today) {
  std::vector<const plan::Proposal*> decided;
  for (const auto& proposal : plan.proposals) {
    if (proposal.state != "waiting") decided.push_back(&proposal);
  }
  if (decided.empty()) return nullptr;
  std::stable_sort(decided.begin(), decided.end(),
                   [](const plan::Proposal* a, const plan::Proposal* b) {
                     const plan::Moment at = decidedMoment(*a), bt = decidedMoment(*b);
                     if (at != bt) return at > bt;
                     return guidance::kindOrder(a->kind) < guidance::kindOrder(b->kind);
                   });
  Json rows = Json::array();
  for (const plan::Proposal* proposal : decided) rows.push_back(earlierRow(*proposal, today));
  return {{"toggle", "Earlier"},
          {"count", decided.size()},
          {"show", "Show"},
          {"hide", "Hide"},
          {"rows", std::move(rows)}};
}

}  // namespace

// Only the front option counts, because approve all takes the first choice; no options, or a first
// change of type "open", leave the proposal for the person.
bool approvable(const plan::Proposal& proposal) {
  return !proposal.options.empty() && proposal.options.front().change.type != "open";
}

// When the banner shows it heads the cards, so the "Waiting" heading is null and cardLevel is 2;
// without it the heading appears if anything waits and cardLevel is 3. empty stands in only when
// nothing waits, and the Earlier section reads today from the cache.
Json approvalsPageJson(scoring::ScoringCache& cache, const plan::Plan& plan) {
  const std::vector<const plan::Proposal*> waiting = waitingInKindOrder(plan);
  Json banner = bannerOf(waiting);
  Json cards = Json::array();
  for (const plan::Proposal* proposal : waiting) {
    cards.push_back(proposalCardJson(cache, plan, *proposal));
  }
  const bool withBanner = !banner.is_null();
  return {{"title", "Ostrel"},
          {"intro", "Ostrel proposes and you approve. Nothing in your plan changes until you do."},
          {"banner", std::move(banner)},
          {"waitingHeading", !waiting.empty() && !withBanner ? Json("Waiting") : Json(nullptr)},
          {"cardLevel", withBanner ? 2 : 3},
          {"cards", std::move(cards)},
          // A lone proposal is the one thing to decide here, so its approve button leads.
          {"primaryId", waiting.size() == 1 ? Json(waiting.front()->id) : Json(nullptr)},
          {"empty", waiting.empty() ? emptyOf(plan) : Json(nullptr)},
          {"earlier", earlierOf(plan, cache.today())}};
}

}  // namespace tovrika::views::approvals
