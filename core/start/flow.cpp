/*
 * Drives a setup run as a step index over a fixed list of steps, with runs stored in a static map
 * so that repeated opens return the same Flow. openFlow finds or creates the run. continueFlow,
 * backFlow and jumpTo all move through goTo, which clears the borrow step's failed lines on
 * leaving and calls arrive, which can open an example person on reaching borrow. Picking goals,
 * turning lines into goals, reordering and editing a why or a target change only the Flow.
 * finishFlow turns the ranked picks into goals to create and then erases the run.
 */
#include "start/flow.h"

#include <algorithm>
#include <map>

#include "goals/library/library.h"
#include "plan/scorecards.h"
#include "start/flow_view.h"
#include "start/rank.h"
#include "support/text.h"

namespace tovrika::start {
namespace {

// The map is a function-local static that lasts until the program ends. References into it stay
// valid until their entry is erased.
std::map<std::string, Flow>& flows() {
  static std::map<std::string, Flow> table;
  return table;
}

const std::vector<std::string>& firstRunSteps() {
  static const std::vector<std::string> steps = {"reflection", "knowme", "profile", "borrow",
                                                 "rank"};
  return steps;
}

const std::vector<std::string>& setupSteps() {
  static const std::vector<std::string> steps = {"knowme", "borrow", "rank"};
  return steps;
}

// Joins the steps with "-", as in "knowme-borrow-rank".
std::string joined(const std::vector<std::string>& steps) {
  std::string out;
  for (const auto& step : steps) out += (out.empty() ? "" : "-") + step;
  return out;
}

int indexOf(const Flow& flow, const std::string& step) {
  auto found = std::find(flow.steps.begin(), flow.steps.end(), step);
  return found == flow.steps.end() ? -1 : static_cast<int>(found - flow.steps.begin());
}

// Arriving at "Borrow goals" with nobody opened yet opens the suggested person, or the
// scorecard's first when there is no suggestion.
void arrive(Flow& flow, const plan::Plan& plan) {
  // Does nothing off the borrow step, or when someone is open or has ever been opened, so
  // returning to borrow keeps the person's own choice.
  if (flow.step() != "borrow" || flow.openId || !flow.openedIds.empty()) return;
  auto suggestion = suggestedPerson(flow.scorecardId, flow.openedIds, flow.picks, plan.assessment,
                                    plan.personality);
  auto people = examplePeopleOf(flow.scorecardId);
  const ExamplePerson* person =
      suggestion ? suggestion->person : (people.empty() ? nullptr : people.front());
  if (person != nullptr) openPerson(flow, person->id);
}

void goTo(Flow& flow, const plan::Plan& plan, int index) {
  if (index == flow.stepIndex) return;
  // This check runs before the index changes, so failed marks are cleared when leaving borrow, not
  // when arriving at it.
  if (flow.step() == "borrow") flow.failedLines.clear();
  flow.stepIndex = index;
  arrive(flow, plan);
}

Error notKept(const std::string& key) {
  return Error{"The goal " + key + " is not among the kept goals."};
}

std::optional<std::string> lineOf(const plan::Plan& plan, const std::string& lineId) {
  if (!plan.goalLines) return std::nullopt;
  auto found = plan.goalLines->find(lineId);
  if (found == plan.goalLines->end()) return std::nullopt;
  // The text is trimmed, so it matches what a pick stores as its line and what keptPicks compares
  // against.
  return text::trim(found->second);
}

}  // namespace

Flow& openFlow(const plan::Plan& plan, const std::string& scorecardId, bool firstRun) {
  const auto& steps = firstRun ? firstRunSteps() : setupSteps();
  // The key ties the run to the plan's creation time, the scorecard and the step list. A first run
  // and a later setup of the same scorecard stay apart, and a plan with a different creation time
  // gets new runs.
  std::string key =
      plan::Json(plan.profile.createdAt).dump() + ":" + scorecardId + ":" + joined(steps);
  auto [at, made] = flows().try_emplace(key);
  Flow& flow = at->second;
  if (made) {
    flow.key = key;
    flow.scorecardId = scorecardId;
    flow.steps = steps;
    flow.firstRun = firstRun;
    // A first run starts at the step firstRunStep names, or at 0 when that step is not in the
    // list.
    flow.stepIndex = firstRun ? std::max(0, indexOf(flow, firstRunStep(plan))) : 0;
  }
  // The index is clamped on every open, so a stored index never points past the last step.
  flow.stepIndex = std::min(flow.stepIndex, static_cast<int>(flow.steps.size()) - 1);
  flow.nameError = flow.keepError = flow.openDeeper = false;
  flow.failedLines.clear();
  arrive(flow, plan);
  return flow;
}

Flow* findFlow(const std::string& key) {
  auto found = flows().find(key);
  return found == flows().end() ? nullptr : &found->second;
}

void forgetFlow(const std::string& key) {
  flows().erase(key);
}

std::string stepName(const std::string& step) {
  if (step == "reflection") return "For My Eyes Only";
  if (step == "knowme") return "Get to know me";
  if (step == "profile") return "My profile";
  if (step == "borrow") return "Borrow goals";
  if (step == "rank") return "Choose and rank";
  return "";
}

std::optional<std::string> continueFlow(Flow& flow, const plan::Plan& plan) {
  // The run stops on the reflection step until the profile has a non-blank name, and returns the
  // anchor to focus.
  if (flow.step() == "reflection" && text::trim(plan.profile.name).empty()) {
    flow.nameError = true;
    return "start-name";
  }
  // The borrow step needs at least one kept pick; without one it sets the keep error and stays
  // put.
  if (flow.step() == "borrow" && keptPicks(flow.picks, plan.goalLines).empty()) {
    flow.keepError = true;
    return std::nullopt;
  }
  // On the last step Continue does not move; finishFlow ends the run.
  if (flow.stepIndex + 1 < static_cast<int>(flow.steps.size())) {
    goTo(flow, plan, flow.stepIndex + 1);
  }
  return std::nullopt;
}

bool backFlow(Flow& flow, const plan::Plan& plan) {
  if (flow.stepIndex == 0) return false;
  goTo(flow, plan, flow.stepIndex - 1);
  return true;
}

bool jumpTo(Flow& flow, const plan::Plan& plan, const std::string& step, bool deeper) {
  int index = indexOf(flow, step);
  if (index < 0) return false;
  if (deeper) flow.openDeeper = true;
  goTo(flow, plan, index);
  return true;
}

void openPerson(Flow& flow, const std::string& personId) {
  flow.openId = personId;
  if (std::find(flow.openedIds.begin(), flow.openedIds.end(), personId) == flow.openedIds.end()) {
    flow.openedIds.push_back(personId);
  }
}

Status pickGoal(Flow& flow, const std::string& key, const PickChange& change) {
  Pick base;
  // An own key can only change a pick that turnLineIntoGoal already made. A library key rebuilds
  // the base from the library each time, but updatePick uses that base only when it makes a new
  // pick.
  if (key.rfind("own:", 0) == 0) {
    const Pick* existing = findPick(flow.picks, key);
    if (existing == nullptr) return Error{"That goal line has not been turned into a goal."};
    base = *existing;
  } else {
    const goals::LibraryGoal* goal = goals::libraryGoal(key);
    if (goal == nullptr) return Error{"There is no library goal called " + key + "."};
    base.draft = goals::libraryDraft(*goal);
    base.tags = goal->tags;
    base.source = "library";
  }
  // nextSeq advances only when a pick was made, so the seq numbers follow creation order.
  if (updatePick(flow.picks, key, change, base, flow.nextSeq)) ++flow.nextSeq;
  // Any keep or unkeep clears the keep error, whichever way it goes.
  if (change.kept) flow.keepError = false;
  return {};
}

Status turnLineIntoGoal(Flow& flow, const plan::Plan& plan, const std::string& lineId) {
  auto line = lineOf(plan, lineId);
  // A missing or blank line is an error. A line the reader cannot turn into a goal is not: the
  // call succeeds and marks the line failed for the view.
  if (!line || line->empty()) return Error{"There is no goal line " + lineId + "."};
  auto draft = goalFromLine(*line, flow.scorecardId);
  if (!draft.ok()) {
    flow.failedLines.insert(lineId);
    return {};
  }
  flow.failedLines.erase(lineId);
  Pick base;
  base.draft = std::move(draft).value();
  base.source = "own";
  base.line = *line;
  // The empty change makes or rebuilds the card without keeping it, and an edited line replaces
  // the old pick.
  if (updatePick(flow.picks, "own:" + lineId, {}, base, flow.nextSeq)) ++flow.nextSeq;
  return {};
}

std::vector<const Pick*> rankedGoals(const Flow& flow, const plan::Plan& plan) {
  return orderedKept(flow.picks, plan.goalLines, flow.manualOrder);
}

void reorder(Flow& flow, const std::vector<std::string>& keys) {
  flow.manualOrder = keys;
}

Status setWhy(Flow& flow, const std::string& key, const std::string& why) {
  Pick* pick = findPick(flow.picks, key);
  // Only kept picks can be edited; an unknown or unkept key gives the same error.
  if (pick == nullptr || !pick->kept) return notKept(key);
  pick->draft.why = why;
  return {};
}

Result<TargetCheck> setTarget(Flow& flow, const std::string& key, double target) {
  Pick* pick = findPick(flow.picks, key);
  if (pick == nullptr || !pick->kept) return notKept(key);
  TargetCheck check = checkTarget(pick->draft, target, draftEndDate(pick->draft));
  // Only the first measure's target is written, and only when the check passes; the check is
  // returned either way.
  if (check.ok) pick->draft.measures.front().target = target;
  return check;
}

std::vector<NewGoal> finishFlow(Flow& flow, const plan::Plan& plan) {
  std::vector<const Pick*> ranked = rankedGoals(flow, plan);
  if (ranked.empty()) {
    flow.keepError = true;
    jumpTo(flow, plan, "borrow", false);
    return {};
  }
  int free = freeSlots(existingActiveGoals(plan, flow.scorecardId));
  std::vector<NewGoal> goals;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    // The first free ranks become active and the rest go to Later. With 2 free slots and 3 ranked
    // goals, indexes 0 and 1 are active and index 2 waits.
    goals.push_back({ranked[i]->draft, static_cast<int>(i) < free ? "active" : "later"});
  }
  // This erases the map entry that flow refers to, so the caller must not use flow after this
  // call.
  forgetFlow(flow.key);
  return goals;
}

}  // namespace tovrika::start
