/*
 * Actions for the daily parts of a plan (Me Actions, Me Dos, journal entries, lists and
 * keepsakes), registered by name in registerDailyActions. Each action reads and checks its
 * arguments, copies the record it will change, edits the copy and writes it back through the
 * PlanEdit; an id that matches nothing gives an empty outcome, not an error. The generic remove
 * and update actions are built from two member pointers: the PlanEdit accessor that hands out the
 * writable list and the Plan field that holds the current one, so a list is read without being
 * reached for writing until a change is certain.
 */
#include "plan/actions/common.h"
#include "plan/actions/goal_rules.h"
#include "plan/plan.h"
#include "plan/point_awards.h"
#include "support/text.h"

namespace tovrika::plan {
namespace {

using namespace actions;

// The goal only has to exist (in any state); addAction checks the fields. The new action's record
// is returned as the value.
Result<ActionOutcome> addActionAction(PlanEdit& edit, const Json& args) {
  auto goalId = textArg(args, "goalId");
  if (!goalId.ok()) return Error{goalId.error()};
  auto given = recordArg(args, "fields");
  if (!given.ok()) return Error{given.error()};
  if (auto status = requireGoal(edit.plan(), goalId.value()); !status.ok()) {
    return Error{status.error()};
  }
  auto action = addAction(edit, goalId.value(), given.value());
  if (!action.ok()) return Error{action.error()};
  return done(toJson(action.value()));
}

Result<ActionOutcome> toggleActionDone(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  auto date = dayArg(args, "date");
  if (!date.ok()) return Error{date.error()};
  auto index = indexOf(edit.plan().actions, id.value());
  // An unknown id changes nothing and returns a null value.
  if (index < 0) return done();
  MeAction action = edit.plan().actions[static_cast<std::size_t>(index)];
  auto& doneDates = action.doneDates;
  // A task has a single done flag; doneDates then holds only the day it was ticked, and is emptied
  // when it is unticked.
  if (action.kind == "task") {
    doneDates = action.done ? List<Text>{} : List<Text>{date.value()};
    action.done = !action.done;
  } else if (action.repeat == "weekly") {
    Text from = dates::weekStart(date.value());
    Text to = dates::addDays(from, 6);
    auto inWeek = [&](const Text& d) { return d >= from && d <= to; };
    if (std::any_of(doneDates.begin(), doneDates.end(), inWeek)) {
      doneDates.erase(std::remove_if(doneDates.begin(), doneDates.end(), inWeek), doneDates.end());
    } else {
      doneDates.push_back(date.value());
    }
  } else {
    auto found = std::find(doneDates.begin(), doneDates.end(), date.value());
    if (found != doneDates.end()) {
      doneDates.erase(found);
    } else {
      doneDates.push_back(date.value());
    }
  }
  edit.actions()[static_cast<std::size_t>(index)] = std::move(action);
  return done();
}

Result<ActionOutcome> addMeDoAction(PlanEdit& edit, const Json& args) {
  auto given = recordArg(args, "fields");
  if (!given.ok()) return Error{given.error()};
  auto meDo = addMeDo(edit, given.value());
  if (!meDo.ok()) return Error{meDo.error()};
  return done(toJson(meDo.value()));
}

Result<ActionOutcome> toggleMeDo(PlanEdit& edit, const Json& args) {
  auto id = textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  auto index = indexOf(edit.plan().meDos, id.value());
  if (index < 0) return done();
  MeDo meDo = edit.plan().meDos[static_cast<std::size_t>(index)];
  meDo.done = !meDo.done;
  if (meDo.done) {
    meDo.doneAt = clock::nowMillis();
  } else {
    meDo.doneAt.reset();
  }
  edit.meDos()[static_cast<std::size_t>(index)] = std::move(meDo);
  // The points follow the Me Do's new state, read back after the write. Points entries carry no Me
  // Do id, so unticking takes back the most recent "Me Do done" entry, whichever Me Do earned it.
  if (edit.plan().meDos[static_cast<std::size_t>(index)].done) {
    recordPoints(edit, "Me Do done", kMeDoDonePoints);
  } else {
    takeBackPoints(edit, "Me Do done");
  }
  return done();
}

Result<ActionOutcome> addJournal(PlanEdit& edit, const Json& args) {
  auto given = recordArg(args, "fields");
  if (!given.ok()) return Error{given.error()};
  const Json& fields = given.value();
  // The date, text, goal, link and mood come from the `fields` record, not from the top level of
  // the arguments; a missing date means today.
  auto date = dayArg(fields, "date");
  if (!date.ok()) return Error{date.error()};
  auto text = textArg(fields, "text");
  if (!text.ok()) return Error{text.error()};
  auto goalId = optionalTextArg(fields, "goalId");
  if (!goalId.ok()) return Error{goalId.error()};
  auto link = optionalTextArg(fields, "link");
  if (!link.ok()) return Error{link.error()};
  Opt<double> mood;
  // A missing or null mood leaves it empty. Otherwise it must lie from 1 to 5 inclusive, and a
  // value such as 2.5 passes.
  if (fields.contains("mood") && !fields["mood"].is_null()) {
    auto given = numberArg(fields, "mood");
    if (!given.ok()) return Error{given.error()};
    if (given.value() < 1 || given.value() > 5) return Error{"A mood is a face from 1 to 5."};
    mood = given.value();
  }
  JournalEntry entry;
  entry.id = newId("j");
  entry.date = date.value();
  entry.text = text::trim(text.value());
  entry.goalId = goalId.value();
  entry.link = link.value();
  entry.mood = mood;
  entry.createdAt = clock::nowMillis();
  auto& journal = edit.journal();
  // New journal entries go to the front, so the journal reads newest first.
  journal.insert(journal.begin(), entry);
  return done(toJson(entry));
}

Result<ActionOutcome> updateJournal(PlanEdit& edit, const Json& args) {
  auto result = updateById(edit, &PlanEdit::journal, edit.plan().journal, args, "journal entry");
  if (!result.ok()) return result;
  // args["id"] is text here, because updateById already read it without error. editedAt is set
  // whenever the id exists, even when the fields were left as they were and updateById wrote
  // nothing.
  auto index = indexOf(edit.plan().journal, args["id"].get<Text>());
  if (index >= 0) edit.journal()[static_cast<std::size_t>(index)].editedAt = clock::nowMillis();
  return result;
}

Result<ActionOutcome> addList(PlanEdit& edit, const Json& args) {
  auto name = optionalTextArg(args, "name");
  if (!name.ok()) return Error{name.error()};
  PlanList list;
  list.id = newId("l");
  // The name is trimmed, and a missing or blank name becomes "New list". Lists are appended at the
  // end, unlike journal entries and keepsakes.
  list.name = text::trim(name.value().value_or(""));
  if (list.name.empty()) list.name = "New list";
  list.createdAt = clock::nowMillis();
  edit.lists().push_back(list);
  return done(toJson(list));
}

Result<ActionOutcome> addMotivation(PlanEdit& edit, const Json& args) {
  auto given = recordArg(args, "fields");
  if (!given.ok()) return Error{given.error()};
  auto kind = textArg(given.value(), "kind");
  if (!kind.ok()) return Error{kind.error()};
  // Only these three kinds are accepted; the kind is compared exactly, so letter case matters.
  if (kind.value() != "quote" && kind.value() != "link" && kind.value() != "note") {
    return Error{"A keepsake is a \"quote\", a \"link\" or a \"note\"."};
  }
  auto text = textArg(given.value(), "text");
  if (!text.ok()) return Error{text.error()};
  auto link = optionalTextArg(given.value(), "link");
  if (!link.ok()) return Error{link.error()};
  Keepsake keepsake;
  keepsake.id = newId("mo");
  keepsake.kind = kind.value();
  keepsake.text = text::trim(text.value());
  keepsake.link = link.value();
  keepsake.createdAt = clock::nowMillis();
  auto& motivation = edit.motivation();
  // Like the journal, keepsakes are inserted at the front.
  motivation.insert(motivation.begin(), keepsake);
  return done(toJson(keepsake));
}

// Builds a remove action for one list. An unknown id leaves the list untouched and is not an
// error.
template <class T>
Action removeAction(List<T>& (PlanEdit::*field)(), const List<T> Plan::*current) {
  return [field, current](PlanEdit& edit, const Json& args) -> Result<ActionOutcome> {
    auto id = textArg(args, "id");
    if (!id.ok()) return Error{id.error()};
    removeById(edit, field, edit.plan().*current, id.value());
    return done();
  };
}

// Builds an update action for one list; `what` names the record in updateById's error messages.
template <class T>
Action updateAction(List<T>& (PlanEdit::*field)(), const List<T> Plan::*current, const char* what) {
  return [field, current, what](PlanEdit& edit, const Json& args) -> Result<ActionOutcome> {
    return updateById(edit, field, edit.plan().*current, args, what);
  };
}

}  // namespace

// A name registered twice makes addAll fail, and that status then becomes planActionsStatus, which
// makes every dispatch fail.
Status registerDailyActions(ActionRegistry& registry) {
  return registry.addAll({
      {"addAction", addActionAction},
      {"updateAction", updateAction(&PlanEdit::actions, &Plan::actions, "Me Action")},
      {"toggleActionDone", toggleActionDone},
      {"removeAction", removeAction(&PlanEdit::actions, &Plan::actions)},
      {"addMeDo", addMeDoAction},
      {"updateMeDo", updateAction(&PlanEdit::meDos, &Plan::meDos, "Me Do")},
      {"toggleMeDo", toggleMeDo},
      {"removeMeDo", removeAction(&PlanEdit::meDos, &Plan::meDos)},
      {"addJournal", addJournal},
      {"updateJournal", updateJournal},
      {"removeJournal", removeAction(&PlanEdit::journal, &Plan::journal)},
      {"addList", addList},
      {"updateList", updateAction(&PlanEdit::lists, &Plan::lists, "list")},
      {"removeList", removeAction(&PlanEdit::lists, &Plan::lists)},
      {"addMotivation", addMotivation},
      {"removeMotivation", removeAction(&PlanEdit::motivation, &Plan::motivation)},
  });
}

}  // namespace tovrika::plan
