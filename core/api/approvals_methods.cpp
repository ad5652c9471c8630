/*
 * Registers three door methods that turn the session's plan into JSON for the approvals page, its
 * proposal cards and the words shown after approving everything at once. The page and card methods
 * also read the session's scoring cache. Each handler checks its own arguments and passes them
 * straight to a views::approvals function, so nothing is kept here between calls.
 */
#include "api/methods.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "support/args.h"
#include "views/approvals/approvals_page.h"
#include "views/approvals/approve_all.h"
#include "views/approvals/proposal_card.h"

// Ostrel's page and its cards, drawn from one answer each, and the words after approving
// everything at once.
namespace tovrika::api {
namespace {

Result<Json> approvalsPage(const Json&) {
  return views::approvals::approvalsPageJson(scoring::sessionScoring(), plan::sessionPlan());
}

Result<Json> proposalCard(const Json& args) {
  // A missing or non-text "id" returns its error before any card is drawn.
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "id"));
  return views::approvals::proposalCardById(scoring::sessionScoring(), plan::sessionPlan(), id);
}

Result<Json> approveAllWords(const Json& args) {
  const char* notAList = "The argument \"ids\" must be a list of proposal ids.";
  auto found = args.find("ids");
  // An absent or non-list "ids" is refused, and so is a list holding any non-text item, with the
  // same sentence. A half-read list therefore never reaches the view. An empty list passes
  // through.
  if (found == args.end() || !found->is_array()) return Error{notAList};
  std::vector<std::string> ids;
  for (const auto& id : *found) {
    if (!id.is_string()) return Error{notAList};
    ids.push_back(id.get<std::string>());
  }
  return views::approvals::approveAllWordsJson(plan::sessionPlan(), ids);
}

}  // namespace

Status registerApprovalsMethods(Registry& registry) {
  return registry.addAll({{"views.approvalsPage", approvalsPage},
                          {"views.proposalCard", proposalCard},
                          {"guidance.approveAllWords", approveAllWords}});
}

}  // namespace tovrika::api
