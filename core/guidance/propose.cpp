/*
 * Turns one run's reading of the plan into new proposal records. The public entry points build a
 * RunContext, either from a scoring index or from a synced cache, and pass it to run. run lets
 * each kind of proposal offer candidates through a single Admission, in a fixed order, and stamps
 * the collected candidates as waiting records. The vital few are picked before any other kind so
 * that their step texts are taken first, although their candidate is added after balance. picks
 * returns the same picks' changes with no proposal around them.
 */
#include "guidance/propose.h"

#include "guidance/admission.h"
#include "guidance/kinds.h"
#include "guidance/run_context.h"
#include "plan/local_noon.h"
#include "plan/plan.h"
#include "support/clock.h"

namespace tovrika::guidance {
namespace {

// The candidate is taken by value so its strings and option changes can be moved into the record.
// The proposal gets a fresh "p" id and each option a fresh "o" id from plan::newId.
plan::Proposal recordOf(Candidate candidate, plan::Moment createdAt) {
  plan::Proposal proposal;
  proposal.id = plan::newId("p");
  proposal.kind = std::move(candidate.kind);
  proposal.title = std::move(candidate.title);
  proposal.reason = std::move(candidate.reason);
  proposal.key = std::move(candidate.key);
  proposal.goalId = std::move(candidate.goalId);
  proposal.scorecardId = std::move(candidate.scorecardId);
  // Every new record starts as waiting, and baseContext treats the texts of waiting proposals as
  // taken in later runs.
  proposal.state = "waiting";
  proposal.createdAt = createdAt;
  for (auto& option : candidate.options) {
    plan::ProposalOption record;
    record.id = plan::newId("o");
    record.label = std::move(option.label);
    record.change = std::move(option.change);
    proposal.options.push_back(std::move(record));
  }
  return proposal;
}

std::vector<plan::Proposal> run(RunContext context) {
  Admission admission(*context.plan);
  // The vital few choose their steps before any other kind, so the week's main picks are not
  // taken by a course correction that happens to come first.
  std::vector<VitalFewPick> vitalFew;
  // The admission check comes before picking because pickVitalFew takes texts from the context.
  // When this week's key is not admissible, nothing is picked and those texts stay free for the
  // kinds raised after it.
  if (admission.admissible("vitalFew", "vital:" + context.week)) vitalFew = pickVitalFew(context);

  raiseEvaluations(context, admission);
  raiseCourseCorrections(context, admission);
  raiseBalance(context, admission);
  // Added only when at least one goal produced a text, so an empty pick list raises no vital-few
  // proposal.
  if (!vitalFew.empty()) admission.add(vitalFewCandidate(context, vitalFew));
  raiseWeeklyReview(context, admission);
  raiseCheckInNudge(context, admission);
  raiseNewGoals(context, admission);

  const double now = clock::nowMillis();
  // All proposals of a run share one createdAt: local noon of today when localNoonMillis gives a
  // value, otherwise the current clock time.
  const plan::Moment createdAt = dates::localNoonMillis(context.today, now).value_or(now);
  std::vector<plan::Proposal> out;
  for (auto& candidate : std::move(admission).collected()) {
    out.push_back(recordOf(std::move(candidate), createdAt));
  }
  return out;
}

// No admission check here, so the picks come back even when this week's vital-few proposal already
// exists or is waiting.
std::vector<plan::Change> picks(RunContext context) {
  std::vector<plan::Change> out;
  for (auto& pick : pickVitalFew(context)) out.push_back(std::move(pick.change));
  return out;
}

}  // namespace

std::vector<plan::Proposal> proposeChanges(const plan::Plan& plan,
                                           const scoring::ScoringIndex& index,
                                           const std::string& today) {
  return run(buildRunContext(plan, index, today));
}

std::vector<plan::Proposal> proposeChanges(const plan::Plan& plan, scoring::ScoringCache& cache) {
  return run(buildRunContext(plan, cache));
}

std::vector<plan::Change> vitalFewPicks(const plan::Plan& plan, const scoring::ScoringIndex& index,
                                        const std::string& today) {
  return picks(buildRunContext(plan, index, today));
}

std::vector<plan::Change> vitalFewPicks(const plan::Plan& plan, scoring::ScoringCache& cache) {
  return picks(buildRunContext(plan, cache));
}

}  // namespace tovrika::guidance
