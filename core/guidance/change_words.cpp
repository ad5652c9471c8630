/*
 * Turns a plan change record into the words a card shows before and after approval, worked out
 * against the plan as it is now. changeWords dispatches on the change type to one helper per type.
 * Each helper looks up the goal or measure the change names, and falls back to doesNotFit when it
 * is gone or the change would alter nothing. batchWords runs changeWords on each part, so the
 * parts follow the same rules, and screenName puts route texts into words for "open" changes.
 */
#include "guidance/change_words.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "goals/builder/goal_card.h"
#include "goals/reader/letters.h"
#include "plan/dates.h"
#include "plan/scorecards.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::guidance {
namespace {

using goals::reader::letters::firstLowered;
using scoring::countWords;

// One shared sentence for every change that cannot be applied, whatever its type.
constexpr const char* kNoLongerFits = "This no longer fits your plan.";

ChangeWords doesNotFit() {
  // Empty toast, applies false and changesPlan false, so a card can hide or disable the option.
  return {kNoLongerFits, "", false, false};
}

// A sentence that ends in a person's own text keeps the ending they gave it.
std::string withStop(std::string sentence) {
  // An empty sentence still comes back as a full stop.
  if (sentence.empty()) return ".";
  const char last = sentence.back();
  // For example, "Walk 10 minutes" gains a full stop, while "Done!" and "Ready?" are left as they
  // are.
  if (last != '.' && last != '!' && last != '?') sentence += '.';
  return sentence;
}

// Linear search over the plan's goals: the first goal with a matching id, or null when the id is
// absent or unknown.
const plan::Goal* goalById(const plan::Plan& plan, const plan::Opt<plan::Text>& id) {
  if (!id) return nullptr;
  for (const auto& goal : plan.goals) {
    if (goal.id == *id) return &goal;
  }
  return nullptr;
}

const plan::Measure* measureById(const plan::Plan& plan, const plan::Opt<plan::Text>& id) {
  if (!id) return nullptr;
  for (const auto& measure : plan.measures) {
    if (measure.id == *id) return &measure;
  }
  return nullptr;
}

// The store adds texts trimmed, so the words show them as they will be kept.
std::string keptText(const plan::Opt<plan::Text>& given) {
  // A missing text becomes an empty string, not an error.
  return text::trim(given.value_or(""));
}

ChangeWords addActionWords(const plan::Change& change, const plan::Plan& plan) {
  const plan::Goal* goal = goalById(plan, change.goalId);
  if (!goal) return doesNotFit();
  return {withStop("Adds 1 Me Action to " + goal->name + ": " + keptText(change.text)),
          "Added 1 Me Action to " + goal->name, true, true};
}

ChangeWords moveDateWords(const plan::Change& change, const plan::Plan& plan) {
  const plan::Goal* goal = goalById(plan, change.goalId);
  // The change does not fit when the goal is gone, when no date is given, or when the date equals
  // the current end date, since a move to the same day changes nothing.
  if (!goal || !change.endDate || *change.endDate == goal->endDate) return doesNotFit();
  const std::string newDate = dates::shortDate(*change.endDate);
  return {"Moves the end date from " + dates::shortDate(goal->endDate) + " to " + newDate + ".",
          "End date moved to " + newDate, true, true};
}

ChangeWords setTargetWords(const plan::Change& change, const plan::Plan& plan) {
  const plan::Measure* measure = measureById(plan, change.measureId);
  const plan::Goal* goal = measure ? goalById(plan, measure->goalId) : nullptr;
  // goal is null whenever measure is, so measure is only dereferenced once it is known to exist. A
  // target equal to the current one is treated as no change.
  if (!goal || !change.target || *change.target == measure->target) return doesNotFit();
  // A copy with only the target replaced lets both sentences be worded against the same goal end
  // date.
  plan::DraftMeasure changed = *measure;
  changed.target = *change.target;
  const std::string before = firstLowered(scoring::targetWords(*measure, goal->endDate));
  const std::string after = firstLowered(scoring::targetWords(changed, goal->endDate));
  return {"Changes my target from " + before + " to " + after +
              ". Past weeks are scored against the new target too, so their faces can change.",
          "My target is now " + after, true, true};
}

// A doneOrNot target is due on the day the goal would end if it started today.
std::string draftTargetSentence(const plan::GoalDraft& draft, const std::string& today) {
  // A draft without measures adds no target sentence, so the addGoal effect ends after the
  // scorecard name.
  if (draft.measures.empty()) return "";
  const plan::DraftMeasure& first = draft.measures.front();
  if (first.kind == "doneOrNot") {
    // Whole days only, as the store counts a new goal's end.
    const double days = std::isfinite(draft.weeks) ? std::trunc(7 * draft.weeks) : 0;
    const std::string end = dates::addDays(today, static_cast<long long>(days));
    return " My target: " + firstLowered(scoring::targetWords(first, end)) + ".";
  }
  // Kinds other than doneOrNot are worded without a date, followed by the draft's length label.
  return " My target: " + firstLowered(scoring::targetWords(first)) + " over " +
         goals::builder::lengthLabel(draft.weeks) + ".";
}

ChangeWords addGoalWords(const plan::Change& change, const plan::Plan& plan,
                         const std::string& today) {
  // Without a draft there is no goal to add: the store refuses it too.
  if (!change.draft) return doesNotFit();
  const plan::GoalDraft& draft = *change.draft;
  const std::string name = text::trim(draft.name);
  const std::string scorecard = plan::effectiveScorecard(plan.scorecards, draft.scorecardId).name;
  return {"Adds the goal " + name + " to " + scorecard + "." + draftTargetSentence(draft, today),
          "Goal added: " + name, true, true};
}

ChangeWords addMeDoWords(const plan::Change& change, const plan::Plan& plan) {
  const std::string item = keptText(change.item);
  const plan::Goal* goal = goalById(plan, change.goalId);
  std::string effect =
      goal ? "Adds 1 Me Do for " + goal->name + ": " + item : "Adds 1 Me Do: " + item;
  return {withStop(std::move(effect)), "Added 1 Me Do", true, true};
}

// "a", "a and b", "a, b and c".
std::string joinedList(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With three items, index 1 adds ", " and index 2 adds " and ", giving "a, b and c".
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

ChangeWords batchWords(const plan::Change& change, const plan::Plan& plan,
                       const std::string& today) {
  // Only the parts that still fit are added on approval, so only they are counted.
  int fitting = 0, meDos = 0, actions = 0, goalCount = 0;
  bool other = false, changesPlan = false;
  // A batch without parts has nothing that fits, so it ends in doesNotFit.
  for (const auto& part : change.changes.value_or(plan::List<plan::Change>{})) {
    // Each part is checked against the current plan, and a nested batch is worded the same way.
    const ChangeWords words = changeWords(part, plan, today);
    if (!words.applies) continue;
    ++fitting;
    changesPlan = changesPlan || words.changesPlan;
    if (part.type == "addMeDo") {
      ++meDos;
    } else if (part.type == "addAction") {
      ++actions;
    } else if (part.type == "addGoal") {
      ++goalCount;
    } else {
      other = true;
    }
  }
  if (fitting == 0) return doesNotFit();
  // One part of any type other than the three counted types makes the whole batch a plain count of
  // all fitting parts.
  if (other) {
    const std::string count = countWords(fitting, "change");
    return {"Makes " + count + " to your plan.", "Made " + count, true, changesPlan};
  }
  std::vector<std::string> counts;
  // Counts are listed in a fixed order: Me Dos, then Me Actions, then goals, whatever order the
  // parts came in.
  if (meDos > 0) counts.push_back(countWords(meDos, "Me Do"));
  if (actions > 0) counts.push_back(countWords(actions, "Me Action"));
  if (goalCount > 0) counts.push_back(countWords(goalCount, "goal"));
  const std::string list = joinedList(counts);
  return {"Adds " + list + ".", "Added " + list, true, changesPlan};
}

// Page names are matched exactly against the part of the route before the first full stop. The
// first matching entry decides the words.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kScreenNames{{
    {"home", "Home"},
    {"start", "Getting Started"},
    {"plans", "Tovrika"},
    {"scorecard", "the scorecard"},
    {"goal", "the goal"},
    {"newGoal", "the goal builder"},
    {"medos", "Me Dos"},
    {"notes", "Me Notes"},
    {"motivation", "Motivation"},
    {"review", "the weekly review"},
    {"approvals", "Ostrel"},
    {"trends", "Reports"},
    {"map", "How it connects"},
    {"community", "Community"},
    {"grovika", "Grovika"},
    {"download", "Get Tovrika"},
    {"settings", "Settings"},
}};

}  // namespace

// A route is written as the page's address: its name, or the name, a full stop and an id
// (the id is everything after the first full stop).
std::string screenName(const std::string& route, const plan::Plan& plan) {
  std::string_view rest = route;
  // A leading '#' is dropped, so "#home" and "home" name the same page.
  if (!rest.empty() && rest.front() == '#') rest.remove_prefix(1);
  const std::size_t stop = rest.find('.');
  const std::string_view name = rest.substr(0, stop);
  // For example, "goal.g1.x" gives the name "goal" and the id "g1.x", while "home" gives an empty
  // id.
  const std::string id = stop == std::string_view::npos ? "" : std::string(rest.substr(stop + 1));
  for (const auto& [page, words] : kScreenNames) {
    if (page != name) continue;
    // A scorecard route with a valid id shows that scorecard's own name. Any other scorecard route
    // shows the generic "the scorecard".
    if (page == "scorecard" && plan::isScorecardId(id)) {
      return plan::effectiveScorecard(plan.scorecards, id).name;
    }
    if (page == "goal") {
      // A goal id that is no longer in the plan falls through to the generic "the goal".
      if (const plan::Goal* goal = goalById(plan, id)) return goal->name;
    }
    return std::string(words);
  }
  // An unknown page, or an empty route, is worded as "a screen".
  return "a screen";
}

ChangeWords changeWords(const plan::Change& change, const plan::Plan& plan,
                        const std::string& today) {
  const std::string& type = change.type;
  if (type == "addAction") return addActionWords(change, plan);
  if (type == "moveDate") return moveDateWords(change, plan);
  if (type == "setTarget") return setTargetWords(change, plan);
  if (type == "addGoal") return addGoalWords(change, plan, today);
  if (type == "addMeDo") return addMeDoWords(change, plan);
  if (type == "batch") return batchWords(change, plan, today);
  if (type == "open") {
    // Opening a screen always applies and never changes the plan. A missing route is worded as "a
    // screen".
    return {
        "Opens " + screenName(change.route.value_or(""), plan) + ". Nothing in your plan changes.",
        "", true, false};
  }
  if (type == "none") {
    return {"Opens your check-in. Nothing is saved until you check in.", "", true, false};
  }
  // A type this version does not know cannot be applied by the store either.
  return doesNotFit();
}

std::string proposalStateWords(const plan::Proposal& proposal) {
  // Any state other than approved or dismissed, including an unknown one, reads as waiting.
  if (proposal.state == "approved") return proposal.partial ? "Approved in part" : "Approved";
  if (proposal.state == "dismissed") return "Dismissed";
  return "Waiting";
}

std::string partNote(const plan::Partial& partial) {
  // Both counts go through formatNumber, so they are not printed with std::to_string's fixed
  // decimals.
  return "Added " + scoring::formatNumber(partial.added) + " of " +
         scoring::formatNumber(partial.of) + " steps";
}

}  // namespace tovrika::guidance
