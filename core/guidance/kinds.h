#pragma once

#include <vector>

#include "guidance/admission.h"
#include "guidance/run_context.h"
#include "plan/records.h"

// The seven kinds of proposal. Each offers its candidates to the admission in its own order;
// a kind that finds its key known or its subject still waiting builds nothing, so it takes no
// step texts from the kinds after it.
namespace tovrika::guidance {

// A look back at each active goal whose end date has passed.
void raiseEvaluations(RunContext& context, Admission& admission);

// A goal is off its route when it is behind pace or scored below 40 last week, and still has
// time left.
bool needsCourseCorrection(const ActiveGoal& goal, const std::string& today);
// A new route for each goal that needs one, lowest last-week score first.
void raiseCourseCorrections(RunContext& context, Admission& admission);

// One small step for the scorecard that lags the most, once the gap reaches the tilt line.
void raiseBalance(RunContext& context, Admission& admission);

// The week's vital few: a Me Do for each of up to three lowest-scoring goals.
struct VitalFewPick {
  const ActiveGoal* goal = nullptr;
  plan::Change change;
};
std::vector<VitalFewPick> pickVitalFew(RunContext& context);
Candidate vitalFewCandidate(const RunContext& context, const std::vector<VitalFewPick>& picks);

void raiseWeeklyReview(const RunContext& context, Admission& admission);
void raiseCheckInNudge(const RunContext& context, Admission& admission);

// Library goals for each scorecard set up in Getting Started that has no active goal yet.
void raiseNewGoals(const RunContext& context, Admission& admission);

}  // namespace tovrika::guidance
