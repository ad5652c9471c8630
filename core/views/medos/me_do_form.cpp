/*
 * Builds the Me Do dialog's JSON, checks dialog fields before saving, and parses the fields the
 * page sends back. meDoFormJson fills the fields from an existing record or from a prefill.
 * meDoFieldsOf turns a raw record into MeDoFields or an error. meDoCheckJson reports problems on
 * such fields or gives the record to store, normalising priority through meDoPriority.
 * scorecardsWithGoal adds a linked goal's scorecard within the kMostMeDoScorecards cap.
 */
#include "views/medos/me_do_form.h"

#include <algorithm>
#include <cmath>

#include "plan/dates.h"
#include "plan/scorecards.h"
#include "support/args.h"
#include "support/text.h"

namespace tovrika::views::medos {
namespace {

using Json = nlohmann::json;

constexpr const char* kItemProblem = "Say what needs doing, then save.";
constexpr const char* kDatesProblem =
    "The due date is before the start date. Move one of them, then save.";

// A field that is missing or not a string reads as an empty string.
std::string textOf(const Json& record, const char* name) {
  auto found = record.find(name);
  return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

// Absent optional values become empty strings, which is how the dialog's fields mean "unset".
MeDoFields fieldsOfRecord(const plan::MeDo& meDo) {
  MeDoFields fields;
  fields.item = meDo.item;
  fields.description = meDo.description.value_or("");
  fields.start = meDo.start.value_or("");
  fields.due = meDo.due.value_or("");
  fields.priority = meDo.priority;
  fields.scorecards = meDo.scorecards;
  fields.goalId = meDo.goalId.value_or("");
  fields.motivation = meDo.motivation.value_or("");
  fields.ifNot = meDo.ifNot.value_or("");
  return fields;
}

// A prefill may carry any of the fields; what it lacks, or gives in a shape the dialog cannot
// hold, starts empty.
MeDoFields fieldsOfPrefill(const Json& prefill) {
  MeDoFields fields;
  // A prefill that is not an object leaves every field at its default.
  if (!prefill.is_object()) return fields;
  fields.item = textOf(prefill, "item");
  fields.description = textOf(prefill, "description");
  for (auto [name, member] :
       {std::pair{"start", &MeDoFields::start}, std::pair{"due", &MeDoFields::due}}) {
    const std::string date = textOf(prefill, name);
    // A date is kept only if it is a valid date string; otherwise that field stays empty.
    if (dates::isDateString(date)) fields.*member = date;
  }
  if (auto found = prefill.find("priority"); found != prefill.end() && found->is_number()) {
    // Priority goes through meDoPriority, so 0 becomes 1 and 12.6 becomes 10.
    fields.priority = meDoPriority(found->get<double>());
  }
  if (auto found = prefill.find("scorecards"); found != prefill.end() && found->is_array()) {
    for (const auto& id : *found) {
      // Unlike meDoFieldsOf, a bad id here is skipped instead of failing. Duplicates are dropped,
      // and ids beyond kMostMeDoScorecards are ignored in order.
      if (!id.is_string() || !plan::isScorecardId(id.get<std::string>())) continue;
      const std::string scorecard = id.get<std::string>();
      if (fields.scorecards.size() < kMostMeDoScorecards &&
          std::find(fields.scorecards.begin(), fields.scorecards.end(), scorecard) ==
              fields.scorecards.end()) {
        fields.scorecards.push_back(scorecard);
      }
    }
  }
  fields.goalId = textOf(prefill, "goalId");
  fields.motivation = textOf(prefill, "motivation");
  fields.ifNot = textOf(prefill, "ifNot");
  return fields;
}

Json fieldsJson(const MeDoFields& fields) {
  return {{"item", fields.item},         {"description", fields.description},
          {"start", fields.start},       {"due", fields.due},
          {"priority", fields.priority}, {"scorecards", fields.scorecards},
          {"goalId", fields.goalId},     {"motivation", fields.motivation},
          {"ifNot", fields.ifNot}};
}

// Linear search by id, returning null when the id is absent. The pointer points into plan.goals.
const plan::Goal* goalOf(const plan::Plan& plan, const std::string& id) {
  for (const auto& goal : plan.goals) {
    if (goal.id == id) return &goal;
  }
  return nullptr;
}

// "No goal", the linked goal when it has left the active ones (so the link survives an
// edit), then each scorecard's own active goals by rank.
Json goalChoiceJson(const plan::Plan& plan, const std::string& current) {
  Json kept = nullptr;
  // kept is set only for a goal that exists but is not active. An active goal already appears in
  // the groups, and an unknown id yields null.
  if (const plan::Goal* goal = goalOf(plan, current); goal && goal->state != "active") {
    kept = {{"id", goal->id}, {"name", goal->name}};
  }
  Json groups = Json::array();
  for (const auto& scorecard : plan::effectiveScorecards(plan.scorecards)) {
    std::vector<const plan::Goal*> goals;
    for (const auto& goal : plan.goals) {
      if (goal.state == "active" && goal.scorecardId == scorecard.id) goals.push_back(&goal);
    }
    // Scorecards with no active goals are left out of the groups.
    if (goals.empty()) continue;
    // Lower rank comes first; ties go to the goal created earlier.
    std::stable_sort(goals.begin(), goals.end(), [](const plan::Goal* a, const plan::Goal* b) {
      if (a->rank != b->rank) return a->rank < b->rank;
      return a->createdAt < b->createdAt;
    });
    Json list = Json::array();
    for (const plan::Goal* goal : goals) list.push_back({{"id", goal->id}, {"name", goal->name}});
    groups.push_back(
        {{"scorecardId", scorecard.id}, {"name", scorecard.name}, {"goals", std::move(list)}});
  }
  // The hint is sent only when no scorecard has an active goal.
  Json hint = groups.empty() ? Json("You have no active goals yet. A Me Do can stand on its own.")
                             : Json(nullptr);
  return {{"none", "No goal"},
          {"kept", std::move(kept)},
          {"groups", std::move(groups)},
          {"hint", std::move(hint)}};
}

Json scorecardChipsJson(const plan::Plan& plan) {
  Json chips = Json::array();
  for (const auto& scorecard : plan::effectiveScorecards(plan.scorecards)) {
    chips.push_back({{"id", scorecard.id}, {"name", scorecard.name}});
  }
  return chips;
}

// Text that is blank after trimming is stored as null.
Json optionalText(const std::string& text) {
  const std::string trimmed = text::trim(text);
  return trimmed.empty() ? Json(nullptr) : Json(trimmed);
}

}  // namespace

Json meDoFormJson(const plan::Plan& plan, const std::optional<std::string>& id,
                  const Json& prefill) {
  const plan::MeDo* found = nullptr;
  if (id) {
    // The loop does not stop at the first match, so if ids repeat, the last matching Me Do is
    // used.
    for (const auto& meDo : plan.meDos) {
      if (meDo.id == *id) found = &meDo;
    }
  }
  // An id no longer in the plan opens the dialog for a new Me Do.
  const MeDoFields fields = found ? fieldsOfRecord(*found) : fieldsOfPrefill(prefill);
  return {{"title", found ? "Edit Me Do" : "Add a Me Do"},
          {"line", "A to-do with a reason."},
          {"id", found ? Json(found->id) : Json(nullptr)},
          {"fields", fieldsJson(fields)},
          {"scorecards", scorecardChipsJson(plan)},
          {"goalChoice", goalChoiceJson(plan, fields.goalId)},
          {"itemLimit", kMeDoItemLimit},
          {"mostScorecards", kMostMeDoScorecards}};
}

Json meDoCheckJson(const MeDoFields& fields) {
  const std::string item = text::trim(fields.item);
  Json problems = {{"item", nullptr}, {"dates", nullptr}};
  // Both problems can be set at once; focus goes to the item first, then the due date.
  if (item.empty()) problems["item"] = kItemProblem;
  // Calendar dates compare as text.
  const bool datesCross = !fields.start.empty() && !fields.due.empty() && fields.due < fields.start;
  if (datesCross) problems["dates"] = kDatesProblem;
  if (item.empty() || datesCross) {
    return {{"problems", std::move(problems)},
            {"focus", item.empty() ? "item" : "due"},
            {"fields", nullptr}};
  }
  // The item is saved trimmed. Empty dates and an empty goal become null, and priority is
  // normalised again.
  Json saved = {
      {"item", item},
      {"description", optionalText(fields.description)},
      {"start", fields.start.empty() ? Json(nullptr) : Json(fields.start)},
      {"due", fields.due.empty() ? Json(nullptr) : Json(fields.due)},
      {"priority", meDoPriority(fields.priority)},
      {"scorecards", fields.scorecards},
      {"goalId", fields.goalId.empty() ? Json(nullptr) : Json(fields.goalId)},
      {"motivation", optionalText(fields.motivation)},
      {"ifNot", optionalText(fields.ifNot)},
  };
  return {{"problems", std::move(problems)}, {"focus", nullptr}, {"fields", std::move(saved)}};
}

std::vector<std::string> scorecardsWithGoal(const plan::Plan& plan,
                                            std::vector<std::string> scorecards,
                                            const std::string& goalId) {
  const plan::Goal* goal = goalOf(plan, goalId);
  // An unknown goal or a full list returns the list unchanged. Otherwise the goal's scorecard is
  // appended unless it is already listed.
  if (!goal || scorecards.size() >= kMostMeDoScorecards) return scorecards;
  if (std::find(scorecards.begin(), scorecards.end(), goal->scorecardId) == scorecards.end()) {
    scorecards.push_back(goal->scorecardId);
  }
  return scorecards;
}

double meDoPriority(double typed) {
  // NaN or infinity gives 1. Otherwise the value is rounded, a 0 becomes 1, and the result is
  // clamped to 1 to 10: 0.4 gives 1, -3 gives 1, 7.5 gives 8.
  if (!std::isfinite(typed)) return 1;
  const double whole = std::round(typed);
  return std::clamp(whole == 0 ? 1.0 : whole, 1.0, 10.0);
}

Result<MeDoFields> meDoFieldsOf(const Json& given) {
  if (!given.is_object()) return Error{"The argument \"fields\" must be a record."};
  MeDoFields fields;
  for (auto [name, member] :
       {std::pair{"item", &MeDoFields::item}, std::pair{"description", &MeDoFields::description},
        std::pair{"start", &MeDoFields::start}, std::pair{"due", &MeDoFields::due},
        std::pair{"goalId", &MeDoFields::goalId}, std::pair{"motivation", &MeDoFields::motivation},
        std::pair{"ifNot", &MeDoFields::ifNot}}) {
    // Each text field goes through args::textArg, and the first failure is returned as the error.
    auto value = args::textArg(given, name);
    if (!value.ok()) return Error{value.error()};
    fields.*member = value.value();
  }
  // An empty date is allowed; a non-empty one must be a valid date string.
  for (auto [name, date] : {std::pair{"start", &fields.start}, std::pair{"due", &fields.due}}) {
    if (!date->empty() && !dates::isDateString(*date)) {
      return Error{std::string("The argument \"") + name + "\" must be a date written YYYY-MM-DD."};
    }
  }
  auto priority = args::numberArg(given, "priority");
  if (!priority.ok()) return Error{priority.error()};
  fields.priority = priority.value();
  auto scorecards = given.find("scorecards");
  if (scorecards == given.end() || !scorecards->is_array()) {
    return Error{"The argument \"scorecards\" must be a list."};
  }
  // Any id that is not a string or not a scorecard id fails the whole call. Duplicates are not
  // removed here.
  for (const auto& id : *scorecards) {
    if (!id.is_string() || !plan::isScorecardId(id.get<std::string>())) {
      return Error{"The argument \"scorecards\" must list scorecard ids."};
    }
    fields.scorecards.push_back(id.get<std::string>());
  }
  if (fields.scorecards.size() > kMostMeDoScorecards) {
    return Error{"A Me Do is for at most four scorecards."};
  }
  return fields;
}

}  // namespace tovrika::views::medos
