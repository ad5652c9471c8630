#include "api/methods.h"
#include "files/checkins_sheet.h"
#include "files/file_names.h"
#include "files/goals_sheet.h"
#include "files/import_check.h"
#include "files/import_preview.h"
#include "files/plan_file.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "support/args.h"

// The plan's files: the three exports, each with the name and type it is saved under, and
// the check of a file brought back in before anything changes.
namespace tovrika::api {
namespace {

Json fileJson(const files::FileKind& kind, std::string text) {
  return {{"name", kind.name}, {"type", kind.type}, {"text", std::move(text)}};
}

Result<Json> planFile(const Json&) {
  return fileJson(files::kPlanFile, files::planFileText(plan::sessionPlan()));
}

Result<Json> checkInsSheet(const Json&) {
  return fileJson(files::kCheckInsFile, files::checkInsSheet(plan::sessionPlan()));
}

Result<Json> goalsSheet(const Json&) {
  return fileJson(files::kGoalsFile,
                  files::goalsSheet(plan::sessionPlan(), scoring::sessionScoring()));
}

// A refusal is an answer, not a failure of the call: the page shows its sentence as it is.
Result<Json> checkImport(const Json& args) {
  ASSIGN_OR_RETURN(auto text, args::textArg(args, "text"));
  ASSIGN_OR_RETURN(auto fileName, args::textArg(args, "fileName"));
  auto checked = files::checkImportText(text);
  if (!checked.ok()) return Json{{"state", "refused"}, {"message", checked.error()}};
  plan::Plan read = plan::planFromJson(checked.value());
  Json preview = files::importPreview(read, fileName, plan::sessionPlan());
  return Json{{"state", "ready"}, {"plan", plan::toJson(read)}, {"preview", std::move(preview)}};
}

}  // namespace

Status registerFileMethods(Registry& registry) {
  return registry.addAll({
      {"files.planFile", planFile},
      {"files.checkInsSheet", checkInsSheet},
      {"files.goalsSheet", goalsSheet},
      {"files.checkImport", checkImport},
  });
}

}  // namespace tovrika::api
