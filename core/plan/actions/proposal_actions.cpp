/*
 * Handles proposals, reviews and points. raiseProposals checks a whole list before adding any of
 * it, skips keys already used and puts the rest in front. The deciding actions hand off to
 * applyChange and decideProposal, while settleProposal approves a waiting proposal and tracks how
 * many of its items were added. raiseProposals, and settleProposal on impossible counts, return an
 * outcome with stamp set to false.
 */
#include "plan/actions/apply_change.h"
#include "plan/actions/common.h"
#include "plan/check.h"
#include "plan/plan.h"

namespace tovrika::plan {
namespace {

using namespace actions;

// Every entry is checked before any is added, so one bad entry refuses the whole list; entries are
// counted from 1 in the message.
Result<ActionOutcome> raiseProposals(PlanEdit& edit, const Json& args) {
  auto list = args.find("list");
  if (list == args.end() || !list->is_array())
    return Error{"The argument \"list\" must be a list."};
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (!(*list)[i].is_object())
      return Error{"Proposal " + std::to_string(i + 1) + " is not a record."};
    if (auto problem = checkProposal((*list)[i])) {
      return Error{"Proposal " + std::to_string(i + 1) + " " + *problem + "."};
    }
  }
  ActionOutcome outcome;
  // stamp stays false even when proposals are added; value carries how many were.
  outcome.stamp = false;
  std::set<Text> keys;
  for (const auto& p : edit.plan().proposals) keys.insert(p.key);
  List<Proposal> fresh;
  for (const auto& entry : *list) {
    Proposal proposal = fromJson<Proposal>(entry);
    // Keys stay unique: one already in the plan, in any state, or earlier in this list wins.
    if (!keys.insert(proposal.key).second) continue;
    fresh.push_back(std::move(proposal));
  }
  if (fresh.empty()) return outcome;
  auto& proposals = edit.proposals();
  // New proposals go in front of the existing ones, in the order given.
  proposals.insert(proposals.begin(), std::make_move_iterator(fresh.begin()),
                   std::make_move_iterator(fresh.end()));
  outcome.value = static_cast<double>(fresh.size());
  return outcome;
}

Result<ActionOutcome> applyChangeAction(PlanEdit& edit, const Json& args) {
  auto given = recordArg(args, "change");
  if (!given.ok()) return Error{given.error()};
  if (auto problem = checkChange(given.value())) return Error{"This change " + *problem + "."};
  return done(applyChange(edit, fromJson<Change>(given.value())));
}

Result<ActionOutcome> decideProposalAction(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  auto option = optionalTextArg(args, "option");
  if (!option.ok()) return Error{option.error()};
  auto decision = decideProposal(edit, id.value(), option.value());
  ActionOutcome outcome;
  outcome.value = decision.outcome;
  outcome.openRoute = decision.openRoute;
  return outcome;
}

Result<ActionOutcome> settleProposal(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  auto added = numberArg(args, "added");
  if (!added.ok()) return Error{added.error()};
  auto of = numberArg(args, "of");
  if (!of.ok()) return Error{of.error()};
  // Counts where nothing could have been added, such as 0 of 3 or 3 of 2, return at once without
  // stamping or touching the proposal.
  if (added.value() < 1 || of.value() < added.value()) {
    ActionOutcome nothing;
    nothing.stamp = false;
    return nothing;
  }
  auto index = indexOf(edit.plan().proposals, id.value());
  if (index < 0) return done();
  // Works on a copy, written back only when one of the two branches below changed it.
  Proposal proposal = edit.plan().proposals[static_cast<std::size_t>(index)];
  // A waiting proposal is approved with its first option chosen, and keeps a partial record only
  // when fewer than all were added. For example, 2 of 5 leaves partial 2/5, while 5 of 5 leaves
  // none.
  if (proposal.state == "waiting") {
    proposal.state = "approved";
    proposal.decidedAt = clock::nowMillis();
    proposal.chosenOptionId.reset();
    if (!proposal.options.empty()) proposal.chosenOptionId = proposal.options.front().id;
    proposal.partial.reset();
    if (added.value() < of.value()) {
      Partial partial;
      partial.added = added.value();
      partial.of = of.value();
      proposal.partial = partial;
    }
  } else if (proposal.state == "approved" && proposal.partial) {
    // A later call adds to the stored count and ignores its own of: 2 of 5 plus 3 reaches 5 and
    // clears the partial record.
    double count = proposal.partial->added + added.value();
    if (count >= proposal.partial->of) {
      proposal.partial.reset();
    } else {
      proposal.partial->added = count;
    }
  } else {
    return done();
  }
  edit.proposals()[static_cast<std::size_t>(index)] = std::move(proposal);
  return done();
}

// Waiting proposals with no options, or whose first option is of type open, are left waiting.
Result<ActionOutcome> approveAllProposals(PlanEdit& edit, const Json&) {
  List<std::pair<Text, Text>> toDecide;
  for (const auto& proposal : edit.plan().proposals) {
    if (proposal.state != "waiting" || proposal.options.empty()) continue;
    const auto& first = proposal.options.front();
    if (first.change.type == "open") continue;
    toDecide.emplace_back(proposal.id, first.id);
  }
  // Each decision sees the plan the earlier ones left.
  for (const auto& [id, option] : toDecide) decideProposal(edit, id, option);
  return done();
}

Result<ActionOutcome> completeReview(PlanEdit& edit, const Json& args) {
  auto week = textArg(args, "week");
  if (!week.ok()) return Error{week.error()};
  if (!dates::isDateString(week.value())) {
    return Error{"The argument \"week\" must be a date written YYYY-MM-DD."};
  }
  const auto& done = edit.plan().reviewsDone;
  // A week already reviewed earns no second set of points.
  if (std::find(done.begin(), done.end(), week.value()) == done.end()) {
    edit.reviewsDone().push_back(week.value());
    recordPoints(edit, "Weekly review", 10);
  }
  // The local list named done hides the done function, so it is called through its namespace.
  return actions::done();
}

Result<ActionOutcome> addPoints(PlanEdit& edit, const Json& args) {
  auto reason = textArg(args, "reason");
  if (!reason.ok()) return Error{reason.error()};
  auto amount = numberArg(args, "amount");
  if (!amount.ok()) return Error{amount.error()};
  // The amount is passed on as given, with no range check here.
  recordPoints(edit, reason.value(), amount.value());
  return done();
}

}  // namespace

Status registerProposalActions(ActionRegistry& registry) {
  return registry.addAll({
      {"raiseProposals", raiseProposals},
      {"applyChange", applyChangeAction},
      {"decideProposal", decideProposalAction},
      {"settleProposal", settleProposal},
      {"approveAllProposals", approveAllProposals},
      {"completeReview", completeReview},
      {"addPoints", addPoints},
  });
}

}  // namespace tovrika::plan
