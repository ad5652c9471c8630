/*
 * Actions that add goals, edit them, change their state, remove them, reorder them and link them
 * to other goals. Each reads and checks its arguments, compares the result with the current goal,
 * and asks edit.goals() or edit.proposals() for a writable list only when something differs. Ranks
 * order the goals within one scorecard: making a goal active gives it the next rank, and
 * reordering renumbers ranks from a list of ids.
 */
#include "plan/actions/common.h"
#include "plan/actions/goal_rules.h"
#include "plan/plan.h"
#include "plan/scorecards.h"
#include "support/text.h"

namespace tovrika::plan {
namespace {

using namespace actions;

Result<ActionOutcome> addGoalFromDraftAction(PlanEdit& edit, const Json& args) {
  auto draftJson = recordArg(args, "draft");
  if (!draftJson.ok()) return Error{draftJson.error()};
  auto options = optionalRecordArg(args, "options");
  if (!options.ok()) return Error{options.error()};
  // The options may be left out or null, and then an empty record is passed on.
  auto goal = addGoalFromDraft(edit, draftJson.value(), options.value());
  if (!goal.ok()) return Error{goal.error()};
  return done(toJson(goal.value()));
}

Result<ActionOutcome> updateGoal(PlanEdit& edit, const Json& args) {
  return updateById(edit, &PlanEdit::goals, edit.plan().goals, args, "goal");
}

Result<ActionOutcome> setGoalState(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  auto state = textArg(args, "state");
  if (!state.ok()) return Error{state.error()};
  // The state is checked before the goal is looked up, so a wrong state is an error even for an
  // unknown id.
  if (!isGoalState(state.value())) {
    return Error{"A goal is \"active\", \"later\" or \"done\", not \"" + state.value() + "\"."};
  }
  auto index = indexOf(edit.plan().goals, id.value());
  if (index < 0) return done();
  const Goal& goal = edit.plan().goals[static_cast<std::size_t>(index)];
  double rank = goal.rank;
  // Only a move to "active" takes a fresh rank from nextRank for the goal's scorecard, even when
  // the goal was already active; "later" and "done" keep the old rank.
  if (state.value() == "active") rank = nextRank(edit.plan(), goal.scorecardId, goal.id);
  Goal updated = goal;
  updated.state = state.value();
  updated.rank = rank;
  edit.goals()[static_cast<std::size_t>(index)] = std::move(updated);
  // When a goal leaves "active", the waiting proposals about it are dropped; proposals already
  // decided stay.
  if (state.value() != "active") {
    const auto& proposals = edit.plan().proposals;
    auto waitingAboutIt = [&](const Proposal& p) {
      return p.state == "waiting" && p.goalId == id.value();
    };
    if (std::any_of(proposals.begin(), proposals.end(), waitingAboutIt)) {
      auto& list = edit.proposals();
      list.erase(std::remove_if(list.begin(), list.end(), waitingAboutIt), list.end());
    }
  }
  return done();
}

Result<ActionOutcome> removeGoalAction(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  removeGoal(edit, id.value());
  return done();
}

Result<ActionOutcome> reorderGoals(PlanEdit& edit, const Json& args) {
  auto scorecard = textArg(args, "scorecardId");
  if (!scorecard.ok()) return Error{scorecard.error()};
  auto ids = args.find("ids");
  if (ids == args.end() || !ids->is_array()) return Error{"The argument \"ids\" must be a list."};
  List<Text> order;
  for (const auto& id : *ids) {
    if (!id.is_string()) return Error{"The argument \"ids\" must be a list of text."};
    order.push_back(id.get<Text>());
  }
  // Goals of other scorecards keep their rank. A listed goal gets its position plus one, so ids
  // [g3, g1] give g3 rank 1 and g1 rank 2. A goal of this scorecard missing from the list keeps
  // its old rank, which may then equal one of the new ranks.
  auto rankAfter = [&](const Goal& goal) {
    if (goal.scorecardId != scorecard.value()) return goal.rank;
    auto at = std::find(order.begin(), order.end(), goal.id);
    return at == order.end() ? goal.rank : static_cast<double>(at - order.begin() + 1);
  };
  // A goal dropped where it was moves nothing, and the goals stay untouched for the mirror.
  const auto& current = edit.plan().goals;
  if (std::all_of(current.begin(), current.end(),
                  [&](const Goal& goal) { return rankAfter(goal) == goal.rank; })) {
    return done();
  }
  // Every goal is written back once any rank differs, including goals whose rank stays the same.
  for (auto& goal : edit.goals()) goal.rank = rankAfter(goal);
  return done();
}

Result<ActionOutcome> setGoalHelps(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  auto ids = args.find("ids");
  if (ids == args.end() || !ids->is_array()) return Error{"The argument \"ids\" must be a list."};
  const auto& goals = edit.plan().goals;
  List<Text> helps;
  for (const auto& entry : *ids) {
    if (!entry.is_string()) return Error{"The argument \"ids\" must be a list of text."};
    Text other = entry.get<Text>();
    // The goal itself, ids that name no goal and repeated ids are skipped without an error; only
    // an entry that is not text is refused.
    if (other == id.value() || findById(goals, other) == nullptr) continue;
    if (std::find(helps.begin(), helps.end(), other) != helps.end()) continue;
    helps.push_back(other);
  }
  auto index = indexOf(goals, id.value());
  if (index < 0) return done();
  Opt<List<Text>> kept;
  // An empty result is stored as no value rather than as an empty list, so removing every link
  // leaves `helps` unset.
  if (!helps.empty()) kept = std::move(helps);
  if (goals[static_cast<std::size_t>(index)].helps == kept) return done();
  edit.goals()[static_cast<std::size_t>(index)].helps = std::move(kept);
  return done();
}

Result<ActionOutcome> setGoalSupports(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  auto link = args.find("link");
  // The link must be present. A null link clears the goal's supports.
  if (link == args.end()) return Error{"The argument \"link\" is missing."};
  Opt<GoalSupports> supports;
  if (!link->is_null()) {
    if (!link->is_object()) return Error{"The argument \"link\" must be a record or null."};
    GoalSupports made;
    // The ids are kept exactly as given, and the names are trimmed and cut to 80 and 120
    // characters. Any field that is missing or not text refuses the whole call.
    for (auto [name, limit, member] :
         {std::tuple{"weId", std::size_t{0}, &GoalSupports::weId},
          std::tuple{"goalId", std::size_t{0}, &GoalSupports::goalId},
          std::tuple{"weName", std::size_t{80}, &GoalSupports::weName},
          std::tuple{"goalName", std::size_t{120}, &GoalSupports::goalName}}) {
      auto value = link->find(name);
      if (value == link->end() || !value->is_string()) {
        return Error{std::string("The link's \"") + name + "\" must be text."};
      }
      Text given = value->get<Text>();
      made.*member = limit == 0 ? given : text::cut(text::trim(given), limit);
    }
    supports = std::move(made);
  }
  auto index = indexOf(edit.plan().goals, id.value());
  // An unknown goal, or supports equal to the current ones, leaves the goals untouched.
  if (index < 0 || edit.plan().goals[static_cast<std::size_t>(index)].supports == supports) {
    return done();
  }
  edit.goals()[static_cast<std::size_t>(index)].supports = std::move(supports);
  return done();
}

}  // namespace

// As with the daily actions, a name already in the registry makes the returned status fail.
Status registerGoalActions(ActionRegistry& registry) {
  return registry.addAll({
      {"addGoalFromDraft", addGoalFromDraftAction},
      {"updateGoal", updateGoal},
      {"setGoalState", setGoalState},
      {"removeGoal", removeGoalAction},
      {"reorderGoals", reorderGoals},
      {"setGoalHelps", setGoalHelps},
      {"setGoalSupports", setGoalSupports},
  });
}

}  // namespace tovrika::plan
