/*
 * Screens the proposals of one run against a plan: the constructor records the key of every
 * proposal in it and the kind and subject of those still waiting. admissible rejects a candidate
 * when the run is full, its key is known, or one of its kind already waits for that subject. add
 * keeps a candidate and reserves its key, and collected hands over what was kept.
 */
#include "guidance/admission.h"

namespace tovrika::guidance {
namespace {

bool hasSubject(const std::string& kind) {
  return kind == "evaluate" || kind == "courseCorrection" || kind == "newGoal";
}

std::string subjectOf(const plan::Proposal& proposal) {
  // A missing id reads as an empty subject.
  if (proposal.kind == "newGoal") return proposal.scorecardId.value_or("");
  if (hasSubject(proposal.kind)) return proposal.goalId.value_or("");
  return {};
}

}  // namespace

plan::Change openChange(const std::string& route) {
  plan::Change change;
  change.type = "open";
  change.route = route;
  return change;
}

Admission::Admission(const plan::Plan& plan) {
  for (const auto& proposal : plan.proposals) {
    known_.insert(proposal.key);
    if (proposal.state == "waiting") open_.emplace(proposal.kind, subjectOf(proposal));
  }
}

bool Admission::admissible(const std::string& kind, const std::string& key,
                           const std::string& subject) const {
  if (full() || known_.count(key)) return false;
  return !open_.count({kind, hasSubject(kind) ? subject : std::string()});
}

void Admission::add(Candidate candidate) {
  // Fullness and options are checked before the key is inserted, so a candidate dropped for
  // lacking options does not reserve its key; add does not check open_.
  if (full() || candidate.options.empty() || !known_.insert(candidate.key).second) return;
  collected_.push_back(std::move(candidate));
}

}  // namespace tovrika::guidance
