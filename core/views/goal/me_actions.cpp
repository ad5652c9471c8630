/*
 * Builds the goal's Me Actions section. goalActions picks the goal's actions and orders them,
 * actionLine and meActionChecked word and tick each one for today, and starterIdeas offers up to
 * six topic steps the goal does not already have. meActionsJson joins all of this into rows and
 * ideas. A task is ticked by its done flag; any other kind is treated as a habit and ticked
 * through isHabitDoneNow for today.
 */
#include "views/goal/me_actions.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "goals/library/library.h"
#include "goals/reader/letters.h"
#include "goals/reader/reader.h"
#include "plan/dates.h"
#include "scoring/due.h"
#include "support/links.h"
#include "support/text.h"

namespace tovrika::views::goal {
namespace {

using Json = nlohmann::json;

// Steps compare as a person reads them: spaces at the ends and letter case do not count.
std::string meActionKey(std::string_view text) {
  // Trims and then lowers, so " Walk Daily" and "walk daily" give the same key.
  return goals::reader::letters::lowerText(text::trim(text));
}

bool meActionChecked(const plan::MeAction& action, const std::string& today) {
  return action.kind == "task" ? action.done : scoring::isHabitDoneNow(action, today);
}

// "Due today", "Due tomorrow", "Due yesterday": the relative words read inside the line;
// a date keeps its month's capital.
std::string meActionDueWords(const std::string& due, const std::string& today) {
  std::string day = dates::relativeDay(due, today);
  // Only days within one either side are lowered. The shift turns a capital A to Z into its small
  // letter.
  if (std::abs(dates::daysBetween(today, due)) <= 1 && !day.empty()) {
    day[0] = static_cast<char>(day[0] - 'A' + 'a');
  }
  return "Due " + day;
}

}  // namespace

std::string actionLine(const plan::MeAction& action, const std::string& today) {
  // Any kind other than "task" reads as a habit. A repeat of "weekly" reads "Every week"; a
  // missing or other repeat reads "Every day".
  if (action.kind != "task") {
    std::string line = action.repeat && *action.repeat == "weekly" ? "Every week" : "Every day";
    if (scoring::isHabitDoneNow(action, today)) line += ". Done today";
    return line;
  }
  if (action.done) {
    // A done task shows the first of its doneDates; with none recorded it reads just "Done".
    return action.doneDates.empty() ? "Done" : "Done " + dates::shortDate(action.doneDates.front());
  }
  if (action.dueDate) return meActionDueWords(*action.dueDate, today);
  // A task that is neither done nor dated.
  return "One time";
}

std::vector<const plan::MeAction*> goalActions(const plan::Plan& plan, const std::string& goalId) {
  std::vector<const plan::MeAction*> out;
  for (const auto& action : plan.actions) {
    if (action.goalId == goalId) out.push_back(&action);
  }
  // Lower order first, then earlier createdAt. stable_sort keeps plan order when both tie.
  std::stable_sort(out.begin(), out.end(), [](const plan::MeAction* a, const plan::MeAction* b) {
    if (a->order != b->order) return a->order < b->order;
    return a->createdAt < b->createdAt;
  });
  return out;
}

std::vector<std::string> starterIdeas(const plan::Plan& plan, const plan::Goal& goal) {
  constexpr std::size_t kMostIdeas = 6;
  // Seeding with the goal's current steps lets the loop skip ideas the goal already has.
  std::set<std::string> taken;
  for (const auto* action : goalActions(plan, goal.id)) taken.insert(meActionKey(action->text));
  std::vector<std::string> ideas;
  // Topics are tried in the order goalTopicTags gives them; a tag with no starter steps is
  // skipped.
  for (const auto& tag : goals::reader::goalTopicTags(goal)) {
    const goals::StarterSteps* steps = goals::starterSteps(tag);
    if (!steps) continue;
    for (const auto& step : *steps) {
      // Inserting the key also keeps a step that two topics share from showing twice.
      if (!taken.insert(meActionKey(step)).second) continue;
      ideas.push_back(step);
      // Stops at six. Two topics with four new steps each give all four of the first topic's steps
      // and the first two of the second's.
      if (ideas.size() == kMostIdeas) return ideas;
    }
  }
  return ideas;
}

Json meActionsJson(const plan::Plan& plan, const plan::Goal& goal, const std::string& today) {
  Json rows = Json::array();
  for (const auto* action : goalActions(plan, goal.id)) {
    const bool task = action->kind == "task";
    rows.push_back(
        {{"id", action->id},
         {"text", action->text},
         {"kind", action->kind},
         {"checked", meActionChecked(*action, today)},
         {"checkName", action->text + (task ? ": done" : ": done today")},
         {"editName", "Edit " + action->text},
         {"line", actionLine(*action, today)},
         {"note",
          action->note && !text::trim(*action->note).empty() ? Json(*action->note) : Json(nullptr)},
         {"link", links::linkJson(action->link)},
         {"struck", task && action->done}});
  }
  return {{"rows", std::move(rows)}, {"ideas", starterIdeas(plan, goal)}};
}

}  // namespace tovrika::views::goal
