/*
 * Builds the board for the week holding today, from weekStart(today) to six days later.
 * weekActions gathers the Me Actions of active goals once: daily habits, weekly habits, and tasks
 * due this week. meDosByDay buckets dated Me Dos into seven days, and weekDayJson merges each
 * day's Me Dos, tasks and daily habits with a done count. Carried-over and any-time Me Dos come
 * from model.ranked, so only open ones appear there. The day columns read plan.meDos and so
 * include done Me Dos too.
 */
#include "views/medos/me_dos_week.h"

#include <algorithm>
#include <array>
#include <vector>

#include "plan/dates.h"
#include "views/medos/me_do_rows.h"

namespace tovrika::views::medos {
namespace {

using Json = nlohmann::json;

// The Me Actions the board shows: those of active goals that the filter lets through.
struct WeekActions {
  std::vector<const plan::MeAction*> daily, weekly, tasks;
  bool empty() const { return daily.empty() && weekly.empty() && tasks.empty(); }
};

// The goal must exist and be "active". A filter matches its main scorecard or any scorecard in
// alsoIn.
bool goalInScope(const plan::Goal* goal, const std::optional<std::string>& filter) {
  if (!goal || goal->state != "active") return false;
  return !filter || goal->scorecardId == *filter ||
         std::find(goal->alsoIn.begin(), goal->alsoIn.end(), *filter) != goal->alsoIn.end();
}

// Any habit not set to repeat "weekly", including one with no repeat, is treated as daily.
bool isWeeklyHabit(const plan::MeAction& action) {
  return action.repeat && *action.repeat == "weekly";
}

// Task due dates are compared with monday and sunday as text. A task with no due date, or of any
// other kind, is left off. Daily and weekly habits are stably sorted by goal id, then by order,
// while tasks keep plan order.
WeekActions weekActions(const plan::Plan& plan, const MeDoNames& names,
                        const std::optional<std::string>& filter, const std::string& monday,
                        const std::string& sunday) {
  WeekActions out;
  for (const auto& action : plan.actions) {
    if (!goalInScope(names.goal(action.goalId), filter)) continue;
    if (action.kind == "habit") {
      (isWeeklyHabit(action) ? out.weekly : out.daily).push_back(&action);
    } else if (action.kind == "task" && action.dueDate && *action.dueDate >= monday &&
               *action.dueDate <= sunday) {
      out.tasks.push_back(&action);
    }
  }
  auto byGoal = [](const plan::MeAction* a, const plan::MeAction* b) {
    if (a->goalId != b->goalId) return a->goalId < b->goalId;
    return a->order < b->order;
  };
  std::stable_sort(out.daily.begin(), out.daily.end(), byGoal);
  std::stable_sort(out.weekly.begin(), out.weekly.end(), byGoal);
  return out;
}

// locked and tickDate come from the caller. Daily habits pass their day as tickDate and lock
// future days, tasks pass today, and weekly habits pass their done day or today.
Json actionLineJson(const plan::MeAction& action, const MeDoNames& names, bool done, bool locked,
                    const std::string& tickDate) {
  const plan::Goal* goal = names.goal(action.goalId);
  return {{"id", action.id},
          {"text", action.text},
          {"habit", action.kind == "habit"},
          {"done", done},
          {"locked", locked},
          {"tickDate", tickDate},
          {"goal", goal ? Json{{"id", goal->id}, {"name", goal->name}} : Json(nullptr)}};
}

// Exact string match against the habit's recorded done dates.
bool habitDoneOn(const plan::MeAction& habit, const std::string& date) {
  return std::find(habit.doneDates.begin(), habit.doneDates.end(), date) != habit.doneDates.end();
}

// The week's Me Dos with a due date, day by day: open first, then the higher priority, then
// as the plan holds them.
std::array<std::vector<const plan::MeDo*>, 7> meDosByDay(const plan::Plan& plan,
                                                         const std::optional<std::string>& filter,
                                                         const std::string& monday) {
  // The isDateString check keeps malformed dues away from daysBetween. A Me Do due on Wednesday
  // gives offset 2, and dues outside the week are dropped.
  std::array<std::vector<const plan::MeDo*>, 7> days;
  for (const auto& meDo : plan.meDos) {
    if (!meDo.due || !dates::isDateString(*meDo.due) || !passesFilter(meDo, filter)) continue;
    const long long offset = dates::daysBetween(monday, *meDo.due);
    if (offset >= 0 && offset < 7) days[static_cast<std::size_t>(offset)].push_back(&meDo);
  }
  for (auto& day : days) {
    std::stable_sort(day.begin(), day.end(), [](const plan::MeDo* a, const plan::MeDo* b) {
      // Open sorts before done, then higher priority first.
      if (a->done != b->done) return !a->done;
      return a->priority > b->priority;
    });
  }
  return days;
}

// The count shows only for past days with something planned, such as "2 of 3 done"; today and
// future days get null. Every daily habit appears on every day of the week.
Json weekDayJson(const std::string& date, const std::vector<const plan::MeDo*>& meDos,
                 const WeekActions& actions, const MeDoNames& names, const std::string& today) {
  Json meDoLines = Json::array(), actionLines = Json::array();
  std::size_t total = 0, done = 0;
  for (const plan::MeDo* meDo : meDos) {
    meDoLines.push_back(meDoLineJson(*meDo, names, false, today));
    ++total;
    if (meDo->done) ++done;
  }
  for (const plan::MeAction* task : actions.tasks) {
    if (*task->dueDate != date) continue;
    // A task is done once, whichever day it is ticked on.
    actionLines.push_back(actionLineJson(*task, names, task->done, false, today));
    ++total;
    if (task->done) ++done;
  }
  for (const plan::MeAction* habit : actions.daily) {
    const bool ticked = habitDoneOn(*habit, date);
    actionLines.push_back(actionLineJson(*habit, names, ticked, date > today, date));
    ++total;
    if (ticked) ++done;
  }
  // past, today and the locking of daily habits all compare the date strings as text.
  const bool past = date < today;
  return {{"date", date},
          {"weekday", dates::weekdayName(date)},
          {"shortDate", dates::shortDate(date)},
          {"today", date == today},
          {"count", past && total > 0
                        ? Json(std::to_string(done) + " of " + std::to_string(total) + " done")
                        : Json(nullptr)},
          {"empty", total == 0 ? Json("Nothing planned") : Json(nullptr)},
          {"meDos", std::move(meDoLines)},
          {"actions", std::move(actionLines)}};
}

// A weekly habit counts for the whole week once any day of it is done; un-ticking hands back
// that day, which clears the week.
Json weeklyLineJson(const plan::MeAction& habit, const MeDoNames& names, const std::string& monday,
                    const std::string& sunday, const std::string& today) {
  // The earliest done date inside the week is picked. Without one, the line is undone and its
  // tickDate is today.
  std::optional<std::string> doneDate;
  for (const auto& date : habit.doneDates) {
    if (date >= monday && date <= sunday && (!doneDate || date < *doneDate)) doneDate = date;
  }
  return actionLineJson(habit, names, doneDate.has_value(), false, doneDate.value_or(today));
}

}  // namespace

// A Me Do due after this Sunday is neither carried nor in a day column, so it does not appear on
// the board.
Json weekBoardJson(const MeDosModel& model, const plan::Plan& plan, const MeDoNames& names,
                   const std::optional<std::string>& filter, const std::string& today) {
  const std::string monday = dates::weekStart(today);
  const std::string sunday = dates::addDays(monday, 6);
  const WeekActions actions = weekActions(plan, names, filter, monday, sunday);
  // With a filter set, the board is always returned, even when it is empty.
  if (plan.meDos.empty() && !filter && actions.empty()) return nullptr;

  Json carried = Json::array(), anyTime = Json::array();
  for (const auto& entry : model.ranked) {
    if (!passesFilter(entry.meDo, filter)) continue;
    const auto& due = entry.meDo.due;
    // An empty due string counts as no set day, the same as a missing one.
    if (!due || due->empty()) {
      anyTime.push_back(meDoLineJson(entry.meDo, names, false, today));
    } else if (*due < monday) {
      carried.push_back(meDoLineJson(entry.meDo, names, true, today));
    }
  }

  Json days = Json::array();
  const auto meDos = meDosByDay(plan, filter, monday);
  for (std::size_t i = 0; i < meDos.size(); ++i) {
    days.push_back(weekDayJson(dates::addDays(monday, static_cast<long long>(i)), meDos[i], actions,
                               names, today));
  }

  Json weeklyLines = Json::array();
  for (const plan::MeAction* habit : actions.weekly) {
    weeklyLines.push_back(weeklyLineJson(*habit, names, monday, sunday, today));
  }
  // "Nothing waiting" shows only when there are neither any-time Me Dos nor weekly habits.
  const bool waiting = !anyTime.empty() || !weeklyLines.empty();
  return {{"carried", carried.empty() ? Json(nullptr)
                                      : Json{{"heading", "Carried over"},
                                             {"note", "Due before this week and still open"},
                                             {"meDos", std::move(carried)}}},
          {"days", std::move(days)},
          {"anyTime",
           {{"heading", "Any time"},
            {"note", "No set day"},
            {"empty", waiting ? Json(nullptr) : Json("Nothing waiting")},
            {"meDos", std::move(anyTime)},
            {"actions", std::move(weeklyLines)}}}};
}

}  // namespace tovrika::views::medos
