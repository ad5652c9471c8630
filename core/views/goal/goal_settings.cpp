/*
 * Builds the goal settings dialog and the move-the-date dialog as JSON and checks what has been
 * typed so far. goalSettingsJson lists the choices (areas, other scorecards, rhythms, state
 * buttons) and reports one problem per bad field. It returns a record to save only when every
 * field passes. moveDateJson does the same for a new end date and adds ready-made chips. Date
 * strings are compared with < and > as text.
 */
#include "views/goal/goal_settings.h"

#include <algorithm>
#include <array>
#include <map>

#include "goals/builder/goal_card.h"
#include "plan/actions/goal_rules.h"
#include "plan/dates.h"
#include "plan/scorecards.h"
#include "scoring/pace.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::views::goal {
namespace {

using Json = nlohmann::json;

// A date after the start, as a full date string; anything else cannot be an end date.
bool endsAfterStart(const std::string& date, const plan::Goal& goal) {
  // The text comparison with startDate is made only after isDateString has accepted the value.
  return dates::isDateString(date) && date > goal.startDate;
}

// "Ended" for a day before today, else "Ends today" or "12 days left".
std::string settingsTimeLeft(const std::string& date, const std::string& today) {
  // This is negative once the date has passed and 0 on the day itself, which daysLeftWords turns
  // into "Ends today".
  const long long left = dates::daysBetween(today, date);
  if (left < 0) return "Ended";
  return scoring::daysLeftWords(static_cast<int>(left), false);
}

}  // namespace

std::string goalLengthWords(long long days) {
  // A positive whole number of weeks takes the goal builder's length label, so 28 days gives
  // lengthLabel(4). Any other count, including 0 or less, is counted in days, for example 30 days.
  if (days > 0 && days % 7 == 0) return goals::builder::lengthLabel(static_cast<double>(days / 7));
  return scoring::countWords(static_cast<double>(days), "day");
}

bool scorecardFullFor(const plan::Plan& plan, const plan::Goal& goal) {
  // The goal is left out of the count when it is already active, so it never blocks itself. The
  // scorecard is full when the other goals alone reach plan::kMostActiveGoals.
  const int others = plan::activeGoalsIn(plan, goal.scorecardId) - (goal.state == "active" ? 1 : 0);
  return others >= plan::kMostActiveGoals;
}

Json goalSettingsJson(const plan::Plan& plan, const plan::Goal& goal, const SettingsForm& form,
                      const std::string& today) {
  const plan::EffectiveScorecard home = plan::effectiveScorecard(plan.scorecards, goal.scorecardId);
  std::vector<std::string> areas = home.areas;
  // A goal whose area is no longer among its home's areas keeps that area as a choice, added at
  // the end.
  if (!goal.area.empty() && std::find(areas.begin(), areas.end(), goal.area) == areas.end()) {
    areas.push_back(goal.area);
  }
  Json others = Json::array();
  for (const auto& scorecard : plan::effectiveScorecards(plan.scorecards)) {
    if (scorecard.id != goal.scorecardId) {
      others.push_back({{"id", scorecard.id}, {"name", scorecard.name}});
    }
  }
  static const std::map<std::string, std::string> stateHints = {
      {"active", "Active. It counts in my score."},
      {"later", "In Later. It is saved, and it does not count in my score."},
      {"done", "Done. It no longer counts in my score."}};
  static const std::vector<std::array<std::string, 3>> stateButtons = {
      {"active", "Make active", "This goal is active"},
      {"later", "Move to Later", "Moved to Later"},
      {"done", "Mark as done", "Marked as done"}};
  Json buttons = Json::array();
  // Only the states the goal is not in get a button; for active, later or done that is two
  // buttons.
  for (const auto& [state, label, toast] : stateButtons) {
    if (state != goal.state)
      buttons.push_back({{"state", state}, {"label", label}, {"toast", toast}});
  }
  // A state with no hint gives a null stateHint.
  const auto hint = stateHints.find(goal.state);

  // The name is trimmed before the check, so a name made only of spaces counts as empty.
  const std::string name = text::trim(form.name);
  const bool dateFits = endsAfterStart(form.endDate, goal);
  Json problems = {{"name", nullptr}, {"endDate", nullptr}};
  if (name.empty()) problems["name"] = "Give the goal a short name.";
  Json endDateHint = nullptr;
  // A date that fits gets a hint joining the length from the start and the time left from today. A
  // date that does not fit gets a problem naming the start instead.
  if (dateFits) {
    endDateHint = goalLengthWords(dates::daysBetween(goal.startDate, form.endDate)) + " in all. " +
                  settingsTimeLeft(form.endDate, today) + ".";
  } else {
    problems["endDate"] =
        "Pick an end date after the start, " + dates::shortDate(goal.startDate) + ".";
  }
  Json record = nullptr;
  // The record exists only when both the name and the date pass. want and why are trimmed, and the
  // other fields pass through as typed.
  if (!name.empty() && dateFits) {
    record = {
        {"name", name},         {"want", text::trim(form.want)}, {"why", text::trim(form.why)},
        {"area", form.area},    {"endDate", form.endDate},       {"rhythm", form.rhythm},
        {"alsoIn", form.alsoIn}};
  }
  Json rhythms = Json::array();
  for (const auto& choice : goals::builder::rhythmChoices()) {
    rhythms.push_back(
        {{"rhythm", std::string(choice.rhythm)}, {"label", std::string(choice.label)}});
  }
  // minEndDate is the day after the start, the first day that endsAfterStart accepts.
  return {{"title", "Goal settings"},
          {"rhythms", std::move(rhythms)},
          {"subtitle", home.name + ". Started " + dates::shortDate(goal.startDate) + "."},
          {"minEndDate", dates::addDays(goal.startDate, 1)},
          {"areas", areas},
          {"homeChip", home.name + ", its home"},
          {"otherScorecards", std::move(others)},
          {"alsoInHint", home.name + " is its home: the area and the rank live there. In another "
                                     "scorecard it counts a little, at the lowest rank."},
          {"stateHint", hint == stateHints.end() ? Json(nullptr) : Json(hint->second)},
          {"stateButtons", std::move(buttons)},
          {"scorecardFull", scorecardFullFor(plan, goal)},
          {"fullAlert", "Six goals are already active in " + home.name +
                            ". Move one to Later first, then make this one active."},
          {"problems", std::move(problems)},
          {"endDateHint", endDateHint},
          {"record", record}};
}

Json moveDateJson(const plan::Goal& goal, const std::optional<std::string>& chosen,
                  const std::string& today) {
  // A goal that has ended counts its new time from today, not from a day already gone.
  const std::string base = goal.endDate < today ? today : goal.endDate;
  Json chips = Json::array();
  // The chips lie 14, 28 and 56 days after the base.
  for (int weeks : {2, 4, 8}) {
    chips.push_back({{"label", std::to_string(weeks) + " weeks later"},
                     {"date", dates::addDays(base, 7LL * weeks)}});
  }
  // With nothing chosen, the date is four weeks after the base, the same day as the middle chip.
  const std::string date = chosen.value_or(dates::addDays(base, 28));
  Json problem = nullptr;
  Json hint = nullptr;
  if (endsAfterStart(date, goal)) {
    const std::string left =
        date < today
            ? std::string("That day has passed")
            : scoring::daysLeftWords(static_cast<int>(dates::daysBetween(today, date)), false);
    hint =
        "Ends " + dates::shortDate(date) + ". " + left + ". Check-ins and scores stay as they are.";
  } else {
    problem = "Pick a date after the start, " + dates::shortDate(goal.startDate) + ".";
  }
  // The toast is set only when the date has no problem.
  return {{"title", "Move the date"},
          {"subtitle", goal.name + " ends " + dates::shortDate(goal.endDate) + " now."},
          {"date", date},
          {"minDate", dates::addDays(goal.startDate, 1)},
          {"chips", std::move(chips)},
          {"problem", problem},
          {"hint", hint},
          {"toast",
           problem.is_null() ? Json("Date moved to " + dates::shortDate(date)) : Json(nullptr)}};
}

}  // namespace tovrika::views::goal
