#include "plan/actions/common.h"
#include "plan/check.h"
#include "plan/plan.h"

namespace tovrika::plan {
namespace {

using namespace actions;

Result<ActionOutcome> addMeasure(PlanEdit& edit, const Json& args) {
  auto goalId = textArg(args, "goalId");
  if (!goalId.ok()) return Error{goalId.error()};
  auto given = recordArg(args, "fields");
  if (!given.ok()) return Error{given.error()};
  if (auto status = requireGoal(edit.plan(), goalId.value()); !status.ok()) {
    return Error{status.error()};
  }
  if (auto problem = checkMeasure(given.value()))
    return Error{"This way to know " + *problem + "."};
  Measure measure;
  static_cast<DraftMeasure&>(measure) = fromJson<DraftMeasure>(given.value());
  measure.id = newId("m");
  measure.goalId = goalId.value();
  edit.measures().push_back(measure);
  return done(toJson(measure));
}

Result<ActionOutcome> updateMeasure(PlanEdit& edit, const Json& args) {
  return updateById(edit, &PlanEdit::measures, edit.plan().measures, args, "way to know");
}

bool setsTargetOf(const Change& change, std::string_view measureId) {
  if (change.type == "setTarget") return change.measureId == measureId;
  if (change.type == "batch" && change.changes) {
    for (const auto& inner : *change.changes) {
      if (setsTargetOf(inner, measureId)) return true;
    }
  }
  return false;
}

Result<ActionOutcome> removeMeasure(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  const Plan& plan = edit.plan();
  removeById(edit, &PlanEdit::measures, plan.measures, id.value());
  auto ofIt = [&](const CheckIn& c) { return c.measureId == id.value(); };
  if (std::any_of(plan.checkIns.begin(), plan.checkIns.end(), ofIt)) {
    auto& checkIns = edit.checkIns();
    checkIns.erase(std::remove_if(checkIns.begin(), checkIns.end(), ofIt), checkIns.end());
  }
  // Waiting proposals lose the choices that would set this measure's target; a proposal
  // left with no choice at all goes.
  auto affected = [&](const Proposal& p) {
    return p.state == "waiting" &&
           std::any_of(p.options.begin(), p.options.end(),
                       [&](const ProposalOption& o) { return setsTargetOf(o.change, id.value()); });
  };
  if (std::any_of(plan.proposals.begin(), plan.proposals.end(), affected)) {
    auto& proposals = edit.proposals();
    std::set<Text> emptied;
    for (auto& proposal : proposals) {
      if (!affected(proposal)) continue;
      auto& options = proposal.options;
      options.erase(std::remove_if(options.begin(), options.end(),
                                   [&](const ProposalOption& o) {
                                     return setsTargetOf(o.change, id.value());
                                   }),
                    options.end());
      if (options.empty()) emptied.insert(proposal.id);
    }
    // Only proposals that lost their last choice here go; others are not this measure's.
    proposals.erase(std::remove_if(proposals.begin(), proposals.end(),
                                   [&](const Proposal& p) { return emptied.count(p.id) != 0; }),
                    proposals.end());
  }
  return done();
}

Result<ActionOutcome> checkIn(PlanEdit& edit, const Json& args) {
  auto measureId = textArg(args, "measureId");
  if (!measureId.ok()) return Error{measureId.error()};
  auto value = numberArg(args, "value");
  if (!value.ok()) return Error{value.error()};
  auto date = dayArg(args, "date");
  if (!date.ok()) return Error{date.error()};
  auto note = optionalTextArg(args, "note");
  if (!note.ok()) return Error{note.error()};
  // A check-in without its way to know would be counted nowhere and never shown.
  const Measure* measure = findById(edit.plan().measures, measureId.value());
  if (measure == nullptr) {
    return Error{"There is no way to know with the id " + measureId.value() + "."};
  }
  // Every screen and the terminal save through here, so the day and the value are checked
  // here too: a reading before the goal began, or below zero where only a moving number can
  // go there, would be counted in no week the person can see.
  if (const Goal* goal = findById(edit.plan().goals, measure->goalId);
      goal != nullptr && date.value() < goal->startDate) {
    return Error{"This goal starts " + dates::shortDate(goal->startDate) + ". Pick a later day."};
  }
  if (value.value() < 0 && measure->kind != "moveNumber") {
    return Error{"A check-in cannot be below zero."};
  }
  CheckIn made;
  made.id = newId("c");
  made.measureId = measureId.value();
  made.date = date.value();
  made.value = value.value();
  made.note = note.value();
  made.at = clock::nowMillis();
  edit.checkIns().push_back(made);
  recordPoints(edit, "Check-in", 1);
  return done(toJson(made));
}

Result<ActionOutcome> removeCheckIn(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  if (indexOf(edit.plan().checkIns, id.value()) < 0) return done();
  removeById(edit, &PlanEdit::checkIns, edit.plan().checkIns, id.value());
  takeBackPoints(edit, "Check-in");
  return done();
}

}  // namespace

Status registerMeasureActions(ActionRegistry& registry) {
  return registry.addAll({
      {"addMeasure", addMeasure},
      {"updateMeasure", updateMeasure},
      {"removeMeasure", removeMeasure},
      {"checkIn", checkIn},
      {"removeCheckIn", removeCheckIn},
  });
}

}  // namespace tovrika::plan
