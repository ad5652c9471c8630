/*
 * Backs the dialog that adds or edits a Me Action. meActionFieldsOf reads the raw JSON argument
 * into MeActionFields and refuses values the dialog cannot offer. meActionCheckJson trims those
 * fields and returns either the problems or the record to save. meActionFormJson gives the
 * dialog's starting fields: defaults plus starter ideas for a new action, or an existing action's
 * values with absent optional ones turned into the same defaults.
 */
#include "views/goal/me_action_form.h"

#include "plan/dates.h"
#include "support/args.h"
#include "support/links.h"
#include "support/text.h"
#include "views/goal/me_actions.h"

namespace tovrika::views::goal {
namespace {

using Json = nlohmann::json;

constexpr const char* kMeActionTextProblem =
    "Say what the step is, like \"Lay out workout clothes the night before\".";
constexpr const char* kMeActionLinkProblem =
    "That does not look like a web address. Try one like https://example.com/page, or leave it "
    "empty.";

// All six fields go out as strings, so the dialog gets empty strings rather than nulls for unset
// ones.
Json meActionFieldsJson(const MeActionFields& fields) {
  return {{"text", fields.text},       {"kind", fields.kind}, {"repeat", fields.repeat},
          {"dueDate", fields.dueDate}, {"link", fields.link}, {"note", fields.note}};
}

}  // namespace

Json meActionFormJson(const plan::Plan& plan, const plan::Goal& goal,
                      const std::optional<std::string>& actionId) {
  MeActionFields fields;
  if (actionId) {
    const plan::MeAction* found = nullptr;
    for (const auto& action : plan.actions) {
      // Both id and goal must match, so an id that belongs to another goal counts as not found.
      // With duplicate ids the last match wins.
      if (action.id == *actionId && action.goalId == goal.id) found = &action;
    }
    if (!found) return nullptr;
    fields.text = found->text;
    fields.kind = found->kind;
    // A stored action with no repeat starts as "daily", so the field still passes
    // meActionFieldsOf's check when saved back.
    fields.repeat = found->repeat.value_or("daily");
    fields.dueDate = found->dueDate.value_or("");
    fields.link = found->link.value_or("");
    fields.note = found->note.value_or("");
  }
  const bool adding = !actionId.has_value();
  return {{"title", adding ? "Add a Me Action" : "Edit Me Action"},
          {"subtitle", goal.name},
          {"adding", adding},
          {"fields", meActionFieldsJson(fields)},
          {"ideas", adding ? Json(starterIdeas(plan, goal)) : Json::array()}};
}

Json meActionCheckJson(const MeActionFields& fields) {
  const std::string text = text::trim(fields.text);
  const std::string link = text::trim(fields.link);
  const std::string note = text::trim(fields.note);
  // The link is normalised after trimming. An empty link is allowed and gives no problem.
  const auto normalised = links::normaliseLink(link);
  Json problems = {{"text", nullptr}, {"link", nullptr}};
  if (text.empty()) problems["text"] = kMeActionTextProblem;
  if (!link.empty() && !normalised) problems["link"] = kMeActionLinkProblem;
  // Both checks run before this return, so the dialog can show a text problem and a link problem
  // together.
  if (!problems["text"].is_null() || !problems["link"].is_null()) {
    return {{"problems", std::move(problems)}, {"record", nullptr}};
  }
  // A habit keeps repeat and drops the due date; a task keeps its due date and nulls repeat. A
  // task with repeat "weekly" and an empty due date saves both as null.
  const bool habit = fields.kind == "habit";
  Json record = {
      {"text", text},
      {"kind", fields.kind},
      {"repeat", habit ? Json(fields.repeat) : Json(nullptr)},
      {"dueDate", !habit && !fields.dueDate.empty() ? Json(fields.dueDate) : Json(nullptr)},
      {"link", normalised ? Json(normalised->href) : Json(nullptr)},
      {"note", note.empty() ? Json(nullptr) : Json(note)},
  };
  return {{"problems", std::move(problems)}, {"record", std::move(record)}};
}

Result<MeActionFields> meActionFieldsOf(const Json& given) {
  if (!given.is_object()) return Error{"The argument \"fields\" must be a record."};
  MeActionFields fields;
  // A pointer to member per name lets one loop fill all six fields. The first argument that fails
  // returns its error at once.
  for (auto [name, member] :
       {std::pair{"text", &MeActionFields::text}, std::pair{"kind", &MeActionFields::kind},
        std::pair{"repeat", &MeActionFields::repeat},
        std::pair{"dueDate", &MeActionFields::dueDate}, std::pair{"link", &MeActionFields::link},
        std::pair{"note", &MeActionFields::note}}) {
    auto value = args::textArg(given, name);
    if (!value.ok()) return Error{value.error()};
    fields.*member = value.value();
  }
  // These checks run after every field is read.
  if (fields.kind != "habit" && fields.kind != "task") {
    return Error{"A Me Action is a \"habit\" or a \"task\"."};
  }
  // repeat is checked for tasks as well, so a task must still carry "daily" or "weekly".
  if (fields.repeat != "daily" && fields.repeat != "weekly") {
    return Error{"A habit repeats \"daily\" or \"weekly\"."};
  }
  // An empty due date means none and passes.
  if (!fields.dueDate.empty() && !dates::isDateString(fields.dueDate)) {
    return Error{"The argument \"dueDate\" must be a date written YYYY-MM-DD."};
  }
  return fields;
}

}  // namespace tovrika::views::goal
