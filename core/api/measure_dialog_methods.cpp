/*
 * Opens the goal page's measure dialog and prepares what a save hands on. measureDialog passes the
 * goal id and the optional measure id and title to measureDialogJson with the session plan.
 * measureToSave turns a form value into the fields to save.
 */
#include "api/methods.h"
#include "goals/builder/builder_json.h"
#include "plan/session.h"
#include "support/args.h"
#include "views/goal/measure_dialog.h"

// The goal page's measure dialog: where it starts, and what a save hands to the store.
namespace tovrika::api {
namespace {

Result<Json> measureDialog(const Json& args) {
  ASSIGN_OR_RETURN(std::string goalId, args::textArg(args, "goalId"));
  ASSIGN_OR_RETURN(auto measureId, args::optionalTextArg(args, "measureId"));
  ASSIGN_OR_RETURN(auto title, args::optionalTextArg(args, "title"));
  return views::goal::measureDialogJson(plan::sessionPlan(), goalId, measureId, title);
}

Result<Json> measureToSave(const Json& args) {
  // A non-object args is treated as having no value, giving the same missing error as an absent
  // key.
  auto found = args.is_object() ? args.find("value") : args.end();
  if (found == args.end()) return Error{"The way to know is missing."};
  ASSIGN_OR_RETURN(auto value, goals::builder::formValueFromJson(*found));
  // Only value is required; changing may be left out.
  ASSIGN_OR_RETURN(bool changing, args::optionalFlagArg(args, "changing"));
  return views::goal::measureFieldsToSave(value, changing);
}

}  // namespace

Status registerMeasureDialogMethods(Registry& registry) {
  return registry.addAll({
      {"views.measureDialog", measureDialog},
      {"measures.toSave", measureToSave},
  });
}

}  // namespace tovrika::api
