/*
 * Checks and changes a plan's goals, Me Actions and Me Dos through a PlanEdit, reading the current
 * plan from edit.plan() and writing through the edit's list accessors. addGoalFromDraft checks the
 * draft and its options first. It then builds the goal, taking its rank from nextRank and, when no
 * state is given, its state from activeGoalsIn. Only after that does it push the goal, followed by
 * its measures and an optional first task that carry the new goal's id. removeGoal cascades from
 * the goal to its measures, their check-ins, its actions and the proposals about it, and unlinks
 * Me Dos and journal entries. It reaches each list through the edit only after the plan shows
 * there is something to change.
 */
#include "plan/actions/goal_rules.h"

#include <cmath>

#include "plan/actions/common.h"
#include "plan/check.h"
#include "plan/plan.h"
#include "plan/scorecards.h"
#include "support/text.h"

namespace tovrika::plan {

using namespace actions;

// A goal's state must be one of these three; any other text is refused by addGoalFromDraft.
bool isGoalState(std::string_view state) {
  return state == "active" || state == "later" || state == "done";
}

// highest starts from the first matching goal's rank rather than from 0, so negative ranks are
// kept. For example, active ranks 2 and 5 give 6, and with exceptId naming the rank 5 goal they
// give 3.
double nextRank(const Plan& plan, std::string_view scorecardId, std::string_view exceptId) {
  double highest = 0;
  bool any = false;
  for (const auto& goal : plan.goals) {
    if (goal.scorecardId != scorecardId || goal.state != "active" || goal.id == exceptId) continue;
    highest = any ? std::max(highest, goal.rank) : goal.rank;
    any = true;
  }
  return any ? highest + 1 : 1;
}

// False both when no goal has the id and when the goal exists in another state.
bool isActiveGoal(const Plan& plan, std::string_view goalId) {
  const Goal* goal = findById(plan.goals, goalId);
  return goal != nullptr && goal->state == "active";
}

// Only goals whose home scorecard is this one count; a goal that merely lists it in alsoIn does
// not.
int activeGoalsIn(const Plan& plan, std::string_view scorecardId) {
  return static_cast<int>(std::count_if(plan.goals.begin(), plan.goals.end(), [&](const Goal& g) {
    return g.scorecardId == scorecardId && g.state == "active";
  }));
}

// Every check runs before anything is pushed into the edit, so a refused draft or option leaves
// the plan as it was.
Result<Goal> addGoalFromDraft(PlanEdit& edit, const Json& draftJson, const Json& options) {
  if (auto problem = checkGoalDraft(draftJson)) return Error{"This goal " + *problem + "."};
  auto state = optionalTextArg(options, "state");
  if (!state.ok()) return Error{state.error()};
  // An absent state is allowed and is chosen below from the number of active goals; a given one
  // must pass isGoalState.
  if (state.value() && !isGoalState(*state.value())) {
    return Error{"A goal is \"active\", \"later\" or \"done\", not \"" + *state.value() + "\"."};
  }
  auto start = dayArg(options, "startDate");
  if (!start.ok()) return Error{start.error()};

  const Plan& plan = edit.plan();
  GoalDraft draft = fromJson<GoalDraft>(draftJson);
  Goal goal;
  goal.id = newId("g");
  goal.scorecardId = draft.scorecardId;
  // alsoIn drops the home scorecard and keeps at most three others in their given order, with
  // duplicates kept. For example, [home, a, b, c, d] gives [a, b, c].
  for (const auto& other : draft.alsoIn.value_or(List<Text>{})) {
    if (other == draft.scorecardId) continue;
    if (goal.alsoIn.size() == 3) break;
    goal.alsoIn.push_back(other);
  }
  goal.area = draft.area;
  goal.name = text::trim(draft.name);
  goal.want = text::trim(draft.want);
  goal.why = text::trim(draft.why);
  goal.startDate = start.value();
  // Whole days only: a part of a day does not move the end.
  goal.endDate =
      dates::addDays(goal.startDate, static_cast<long long>(std::trunc(7 * draft.weeks)));
  goal.rhythm = draft.rhythm;
  // Computed before the goal is pushed, so the new goal lands one above the current highest active
  // rank even when its own state is later or done.
  goal.rank = nextRank(plan, draft.scorecardId);
  // A given state always wins. Otherwise, with 5 active goals in the scorecard the new one is
  // active as the sixth, and with 6 it waits as later.
  goal.state = state.value()                                                ? *state.value()
               : activeGoalsIn(plan, draft.scorecardId) >= kMostActiveGoals ? "later"
                                                                            : "active";
  goal.libraryId = draft.libraryId;
  goal.communityId = draft.communityId;
  goal.createdAt = clock::nowMillis();

  // The goal goes in first; its measures and first action all carry its new id.
  edit.goals().push_back(goal);
  auto& measures = edit.measures();
  for (const auto& drafted : draft.measures) {
    Measure measure;
    // Copies the drafted fields into the Measure's DraftMeasure part, then gives it its own id and
    // goal.
    static_cast<DraftMeasure&>(measure) = drafted;
    measure.id = newId("m");
    measure.goalId = goal.id;
    measures.push_back(std::move(measure));
  }
  // The first action is always a task at order 0, whatever the goal already has.
  if (draft.firstAction) {
    MeAction task;
    task.id = newId("a");
    task.goalId = goal.id;
    task.text = *draft.firstAction;
    task.kind = "task";
    task.order = 0;
    task.createdAt = clock::nowMillis();
    edit.actions().push_back(std::move(task));
  }
  recordPlanStarted(edit);
  return goal;
}

namespace {

// Removes, at any depth of a group, the changes about the goal. Changes that are not groups
// are left as they are, even when they name the goal.
void dropChangesAbout(List<Change>& changes, std::string_view goalId) {
  // Group entries are never removed here, even once emptied; the caller decides what an emptied
  // group means.
  changes.erase(
      std::remove_if(changes.begin(), changes.end(),
                     [&](const Change& c) { return c.type != "batch" && c.goalId == goalId; }),
      changes.end());
  for (auto& change : changes) {
    if (change.type == "batch" && change.changes) dropChangesAbout(*change.changes, goalId);
  }
}

// Looks for exactly the entries dropChangesAbout would remove, so true means dropping will change
// something.
bool mentionsGoalInsideGroup(const List<Change>& changes, std::string_view goalId) {
  for (const auto& change : changes) {
    if (change.type != "batch" && change.goalId == goalId) return true;
    if (change.type == "batch" && change.changes &&
        mentionsGoalInsideGroup(*change.changes, goalId))
      return true;
  }
  return false;
}

}  // namespace

void removeGoal(PlanEdit& edit, std::string_view id) {
  const Plan& plan = edit.plan();
  // Also runs when the goal is gone but some goal's helps list still names it, so those dangling
  // entries are cleaned too.
  if (findById(plan.goals, id) != nullptr ||
      std::any_of(plan.goals.begin(), plan.goals.end(), [&](const Goal& g) {
        return g.helps && std::find(g.helps->begin(), g.helps->end(), id) != g.helps->end();
      })) {
    auto& goals = edit.goals();
    goals.erase(
        std::remove_if(goals.begin(), goals.end(), [&](const Goal& g) { return g.id == id; }),
        goals.end());
    for (auto& goal : goals) {
      if (!goal.helps) continue;
      goal.helps->erase(std::remove(goal.helps->begin(), goal.helps->end(), id), goal.helps->end());
      // A helps list emptied this way becomes absent rather than an empty list.
      if (goal.helps->empty()) goal.helps.reset();
    }
  }

  auto isItsMeasure = [&](const Measure& m) { return m.goalId == id; };
  if (std::any_of(plan.measures.begin(), plan.measures.end(), isItsMeasure)) {
    // The goal's measure ids are gathered from the plan first, because its check-ins point at
    // measures, not at the goal.
    std::set<Text> gone;
    for (const auto& m : plan.measures) {
      if (m.goalId == id) gone.insert(m.id);
    }
    auto& measures = edit.measures();
    measures.erase(std::remove_if(measures.begin(), measures.end(), isItsMeasure), measures.end());
    auto ofGone = [&](const CheckIn& c) { return gone.count(c.measureId) != 0; };
    if (std::any_of(plan.checkIns.begin(), plan.checkIns.end(), ofGone)) {
      auto& checkIns = edit.checkIns();
      checkIns.erase(std::remove_if(checkIns.begin(), checkIns.end(), ofGone), checkIns.end());
    }
  }

  auto isItsAction = [&](const MeAction& a) { return a.goalId == id; };
  if (std::any_of(plan.actions.begin(), plan.actions.end(), isItsAction)) {
    auto& actions = edit.actions();
    actions.erase(std::remove_if(actions.begin(), actions.end(), isItsAction), actions.end());
  }

  // Me Dos and journal entries outlive the goal; they only lose their link to it.
  if (std::any_of(plan.meDos.begin(), plan.meDos.end(),
                  [&](const MeDo& d) { return d.goalId == id; })) {
    for (auto& meDo : edit.meDos()) {
      if (meDo.goalId == id) meDo.goalId.reset();
    }
  }
  if (std::any_of(plan.journal.begin(), plan.journal.end(),
                  [&](const JournalEntry& j) { return j.goalId == id; })) {
    for (auto& entry : edit.journal()) {
      if (entry.goalId == id) entry.goalId.reset();
    }
  }

  // Proposals about the goal go in any state, while groupMentionsIt only looks at the group
  // options of waiting ones.
  auto aboutIt = [&](const Proposal& p) { return p.goalId == id; };
  auto groupMentionsIt = [&](const Proposal& p) {
    if (p.state != "waiting") return false;
    for (const auto& option : p.options) {
      if (option.change.type == "batch" && option.change.changes &&
          mentionsGoalInsideGroup(*option.change.changes, id))
        return true;
    }
    return false;
  };
  if (std::any_of(plan.proposals.begin(), plan.proposals.end(),
                  [&](const Proposal& p) { return aboutIt(p) || groupMentionsIt(p); })) {
    auto& proposals = edit.proposals();
    proposals.erase(std::remove_if(proposals.begin(), proposals.end(), aboutIt), proposals.end());
    std::set<Text> emptied;
    for (auto& proposal : proposals) {
      if (proposal.state != "waiting") continue;
      for (auto& option : proposal.options) {
        auto& group = option.change.changes;
        if (option.change.type != "batch" || !group || group->empty()) continue;
        // If any one option of a proposal is emptied here, the whole proposal goes, even when its
        // other options still hold changes.
        dropChangesAbout(*group, id);
        if (group->empty()) emptied.insert(proposal.id);
      }
    }
    // Only a group this goal emptied takes its proposal along; one that was empty before is
    // not this goal's, and would otherwise go or stay by chance of what else named the goal.
    proposals.erase(std::remove_if(proposals.begin(), proposals.end(),
                                   [&](const Proposal& p) { return emptied.count(p.id) != 0; }),
                    proposals.end());
  }
}

// The goal id is stored as given, without being looked up in the plan.
Result<MeAction> addAction(PlanEdit& edit, std::string_view goalId, const Json& fields) {
  auto text = textArg(fields, "text");
  if (!text.ok()) return Error{text.error()};
  auto kind = textArg(fields, "kind");
  if (!kind.ok()) return Error{kind.error()};
  if (kind.value() != "habit" && kind.value() != "task") {
    return Error{"A Me Action is a \"habit\" or a \"task\"."};
  }
  auto repeat = optionalTextArg(fields, "repeat");
  if (!repeat.ok()) return Error{repeat.error()};
  // repeat is checked for a task too but only kept for a habit, where it defaults to daily.
  if (repeat.value() && *repeat.value() != "daily" && *repeat.value() != "weekly") {
    return Error{"A habit repeats \"daily\" or \"weekly\"."};
  }
  // Read in the order of names, so index 0 is always dueDate.
  Opt<Text> optional[3];
  const char* names[3] = {"dueDate", "link", "note"};
  for (int i = 0; i < 3; ++i) {
    auto value = optionalTextArg(fields, names[i]);
    if (!value.ok()) return Error{value.error()};
    optional[i] = value.value();
  }
  if (optional[0] && !dates::isDateString(*optional[0])) {
    return Error{"The argument \"dueDate\" must be a date written YYYY-MM-DD."};
  }

  const Plan& plan = edit.plan();
  MeAction action;
  action.id = newId("a");
  action.goalId = Text(goalId);
  action.text = text::trim(text.value());
  action.kind = kind.value();
  if (action.kind == "habit") action.repeat = repeat.value().value_or("daily");
  action.dueDate = optional[0];
  action.link = optional[1];
  action.note = optional[2];
  // The order is the number of actions the goal already has, so with three the new one gets 3;
  // after a removal it can equal an existing order.
  action.order =
      static_cast<double>(std::count_if(plan.actions.begin(), plan.actions.end(),
                                        [&](const MeAction& a) { return a.goalId == goalId; }));
  action.createdAt = clock::nowMillis();
  edit.actions().push_back(action);
  return action;
}

// Scorecard ids are checked against the known scorecards, but goalId is kept as given.
Result<MeDo> addMeDo(PlanEdit& edit, const Json& fields) {
  auto item = textArg(fields, "item");
  if (!item.ok()) return Error{item.error()};
  Opt<Text> optional[6];
  const char* names[6] = {"description", "start", "due", "goalId", "motivation", "ifNot"};
  for (int i = 0; i < 6; ++i) {
    auto value = optionalTextArg(fields, names[i]);
    if (!value.ok()) return Error{value.error()};
    optional[i] = value.value();
  }
  // Only start and due, at indices 1 and 2, must be dates.
  for (int i : {1, 2}) {
    if (optional[i] && !dates::isDateString(*optional[i])) {
      return Error{std::string("The argument \"") + names[i] +
                   "\" must be a date written YYYY-MM-DD."};
    }
  }
  // An absent or null priority gives 5. A given one is rounded and kept within 1 to 10: 4.5 gives
  // 5, 0.2 gives 1 and 12 gives 10.
  double priority = 5;
  if (fields.contains("priority") && !fields["priority"].is_null()) {
    auto given = numberArg(fields, "priority");
    if (!given.ok()) return Error{given.error()};
    // Halves round up, as everywhere a person's number becomes a whole one.
    priority = std::clamp(std::floor(given.value() + 0.5), 1.0, 10.0);
  }
  List<Text> scorecards;
  if (fields.contains("scorecards") && !fields["scorecards"].is_null()) {
    const Json& given = fields["scorecards"];
    if (!given.is_array()) return Error{"The argument \"scorecards\" must be a list."};
    // Every id is checked, but only the first four are kept, so a bad fifth id still refuses the
    // whole call; duplicates are kept.
    for (const auto& id : given) {
      if (!id.is_string() || !isScorecardId(id.get<Text>())) {
        return Error{"The argument \"scorecards\" must name scorecards."};
      }
      if (scorecards.size() < 4) scorecards.push_back(id.get<Text>());
    }
  }

  MeDo meDo;
  meDo.id = newId("d");
  meDo.item = text::trim(item.value());
  meDo.description = optional[0];
  meDo.start = optional[1];
  meDo.due = optional[2];
  meDo.goalId = optional[3];
  meDo.motivation = optional[4];
  meDo.ifNot = optional[5];
  meDo.priority = priority;
  meDo.scorecards = std::move(scorecards);
  meDo.createdAt = clock::nowMillis();
  edit.meDos().push_back(meDo);
  return meDo;
}

}  // namespace tovrika::plan
