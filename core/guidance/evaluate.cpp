/*
 * Raises an evaluate proposal for each active goal whose end date has passed, keyed by goal and
 * end date. Its only option opens the goal.
 */
#include "guidance/kinds.h"
#include "plan/dates.h"
#include "scoring/pace.h"

namespace tovrika::guidance {

void raiseEvaluations(RunContext& context, Admission& admission) {
  for (const auto& entry : context.active) {
    const plan::Goal& goal = *entry.goal;
    if (!scoring::isEnded(goal, context.today)) continue;
    // The end date is part of the key, so moving the date later yields a new key once the new date
    // also passes.
    const std::string key = "evaluate:" + goal.id + ":" + goal.endDate;
    if (!admission.admissible("evaluate", key, goal.id)) continue;
    Candidate candidate;
    candidate.kind = "evaluate";
    candidate.key = key;
    candidate.title = "Time to evaluate: " + goal.name;
    candidate.reason = "Its Evaluate over period ended " + dates::shortDate(goal.endDate) +
                       ", so a look at what it came to decides what happens next: done, more "
                       "time, or set aside.";
    candidate.goalId = goal.id;
    candidate.scorecardId = goal.scorecardId;
    candidate.options.push_back({"Open the goal", openChange("goal." + goal.id)});
    admission.add(std::move(candidate));
  }
}

}  // namespace tovrika::guidance
