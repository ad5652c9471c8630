#include "api/methods.h"
#include "api/plan_args.h"
#include "api/scoring_args.h"
#include "guidance/change_words.h"
#include "guidance/propose.h"
#include "plan/dates.h"
#include "plan/records.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"

// The planning helper at the door: its proposals for the session's plan today, and the words
// of what a change record will do to that plan.
namespace tovrika::api {
namespace {

Result<Json> changeWordsMethod(const Json& args) {
  ASSIGN_OR_RETURN(Json value, scoring_args::objectArg(args, "change"));
  const plan::Change change = plan::fromJson<plan::Change>(value);
  const guidance::ChangeWords words =
      guidance::changeWords(change, plan::sessionPlan(), dates::todayDate());
  return Json{{"effect", words.effect},
              {"done", words.done},
              {"applies", words.applies},
              {"changesPlan", words.changesPlan}};
}

std::vector<plan::Proposal> sessionProposals() {
  // The session's cache keeps the goal views and paces a run reads, so a run after a draw
  // scores nothing again.
  return guidance::proposeChanges(plan::sessionPlan(), scoring::sessionScoring());
}

// What one run would raise, without raising it.
Result<Json> proposeChangesMethod(const Json&) {
  Json out = Json::array();
  for (const auto& proposal : sessionProposals()) out.push_back(plan::toJson(proposal));
  return out;
}

Result<Json> vitalFewPicksMethod(const Json&) {
  Json out = Json::array();
  for (const auto& change :
       guidance::vitalFewPicks(plan::sessionPlan(), scoring::sessionScoring())) {
    out.push_back(plan::toJson(change));
  }
  return out;
}

// The page's runner: one run, raised through the store's action in the same crossing, so
// the page's mirror takes over what changed as it does after any action.
Result<Json> runProposalsMethod(const Json&) {
  Json list = Json::array();
  for (const auto& proposal : sessionProposals()) list.push_back(plan::toJson(proposal));
  ASSIGN_OR_RETURN(auto dispatched,
                   plan::dispatchSessionAction("raiseProposals", Json{{"list", std::move(list)}}));
  return dispatchedJson(dispatched);
}

}  // namespace

Status registerGuidanceMethods(Registry& registry) {
  return registry.addAll({
      {"guidance.changeWords", changeWordsMethod},
      {"guidance.proposeChanges", proposeChangesMethod},
      {"guidance.vitalFewPicks", vitalFewPicksMethod},
      {"guidance.runProposals", runProposalsMethod},
  });
}

}  // namespace tovrika::api
