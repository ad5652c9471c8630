/*
 * Serves the goal page's measure dialog. measureDialogJson looks up the goal and, when editing,
 * the measure, then gives the form's starting value and words. removalRefusal decides whether a
 * measure may be removed, and measureFieldsToSave turns a finished form into the fields handed to
 * the store. The lookups in measure_dialog_detail return null for an unknown id, and the dialog
 * then returns null too.
 */
#include "views/goal/measure_dialog.h"

#include <algorithm>

#include "goals/builder/builder_json.h"

namespace tovrika::views::goal {
namespace measure_dialog_detail {

using Json = nlohmann::json;

// First goal with this id, or null.
const plan::Goal* goalOf(const plan::Plan& plan, const std::string& id) {
  auto found = std::find_if(plan.goals.begin(), plan.goals.end(),
                            [&](const plan::Goal& g) { return g.id == id; });
  return found == plan.goals.end() ? nullptr : &*found;
}

const plan::Measure* measureOf(const plan::Plan& plan, const std::string& id) {
  auto found = std::find_if(plan.measures.begin(), plan.measures.end(),
                            [&](const plan::Measure& m) { return m.id == id; });
  return found == plan.measures.end() ? nullptr : &*found;
}

}  // namespace measure_dialog_detail

std::optional<std::string> removalRefusal(const plan::Plan& plan, const plan::Measure& measure) {
  // all counts every measure on this measure's goal, this one included; doing counts those with
  // role "do".
  int all = 0, doing = 0;
  for (const auto& m : plan.measures) {
    if (m.goalId != measure.goalId) continue;
    ++all;
    if (m.role == "do") ++doing;
  }
  // For a goal with one "do" and one "get", removing the "get" is allowed (all is 2 and its role
  // is not "do"), and removing the "do" is refused because doing is 1.
  if (all <= 1) return "A goal needs at least one way to know how it is going, so this one stays.";
  // The second rule only guards a "do" measure.
  if (measure.role == "do" && doing <= 1) {
    return "This is the only What I do on this goal. Add another before removing it, so there "
           "is always something you can act on.";
  }
  return std::nullopt;
}

nlohmann::json measureDialogJson(const plan::Plan& plan, const std::string& goalId,
                                 const std::optional<std::string>& measureId,
                                 const std::optional<std::string>& title) {
  using measure_dialog_detail::Json;
  const plan::Goal* goal = measure_dialog_detail::goalOf(plan, goalId);
  if (!goal) return nullptr;
  // No measureId means adding. The form starts from newFormValue("howItFeels", "get") and has no
  // removal block.
  if (!measureId) {
    return {{"changing", false},
            {"start", goals::builder::toJson(goals::builder::newFormValue("howItFeels", "get"))},
            {"endDate", goal->endDate},
            {"title", title.value_or("Add another way to know")},
            {"subtitle",
             "A second number shows a different side of the same goal, such as the result that "
             "follows your effort."},
            {"hint", nullptr},
            {"removal", nullptr},
            {"saveLabel", "Add to goal"}};
  }
  const plan::Measure* measure = measure_dialog_detail::measureOf(plan, *measureId);
  // A measure that belongs to another goal is refused like a missing one.
  if (!measure || measure->goalId != goal->id) return nullptr;
  // The removal block is always present when editing; a refusal marks it refused and gives the
  // reason as its hint.
  const std::optional<std::string> refusal = removalRefusal(plan, *measure);
  return {{"changing", true},
          {"start", goals::builder::toJson(goals::builder::formValueOf(*measure))},
          {"endDate", goal->endDate},
          {"title", title.value_or("Edit how I'll know")},
          {"subtitle", measure->label},
          {"hint", measure->kind == "doneOrNot"
                       ? Json(nullptr)
                       : Json("Earlier weeks are scored against the target as it is now, so a "
                              "change here moves past faces too.")},
          {"removal",
           {{"refused", refusal.has_value()},
            {"hint", refusal ? Json(*refusal) : Json(nullptr)},
            {"label", "Remove"},
            {"confirmLabel", "Remove it and its check-ins"}}},
          {"saveLabel", "Save changes"}};
}

nlohmann::json measureFieldsToSave(const goals::builder::FormValue& value, bool changing) {
  using measure_dialog_detail::Json;
  // Any form problem gives null, so nothing is saved.
  if (!goals::builder::formProblems(value).empty()) return nullptr;
  const plan::DraftMeasure m = goals::builder::measureOf(value);
  Json fields = {{"label", m.label},
                 {"unit", m.unit},
                 {"period", m.period},
                 {"target", m.target},
                 {"start", m.start ? Json(*m.start) : Json(nullptr)}};
  // Adding also sends kind and role, and leaves start out when the form has none. A change keeps
  // start, null included, and never sends kind or role.
  if (!changing) {
    fields["kind"] = m.kind;
    fields["role"] = m.role;
    if (!m.start) fields.erase("start");
  }
  return fields;
}

}  // namespace tovrika::views::goal
