#pragma once

#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"
#include "scoring/scoring_index.h"

namespace tovrika::guidance {

// One run of the planning helper: the new proposals, at most six, in the order raised. It
// never changes the plan; the store's raiseProposals keeps those whose key is new.
std::vector<plan::Proposal> proposeChanges(const plan::Plan& plan,
                                           const scoring::ScoringIndex& index,
                                           const std::string& today);
// The same with the views the cache already holds (and keeps for the next draw); the cache
// must be synced to this plan and today.
std::vector<plan::Proposal> proposeChanges(const plan::Plan& plan, scoring::ScoringCache& cache);

// The vital few of this week without a proposal around them: one "addMeDo" change per
// picked goal, lowest last-week score first. The weekly review offers them one by one.
std::vector<plan::Change> vitalFewPicks(const plan::Plan& plan, const scoring::ScoringIndex& index,
                                        const std::string& today);
std::vector<plan::Change> vitalFewPicks(const plan::Plan& plan, scoring::ScoringCache& cache);

}  // namespace tovrika::guidance
