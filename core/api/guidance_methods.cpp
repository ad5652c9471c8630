#include "api/methods.h"
#include "api/scoring_args.h"
#include "guidance/change_words.h"
#include "plan/dates.h"
#include "plan/records.h"
#include "plan/session.h"

// The planning helper's words: what a change record will do to the session's plan today.
namespace tovrika::api {
namespace {

Result<Json> changeWordsMethod(const Json& args) {
  ASSIGN_OR_RETURN(Json value, scoring_args::objectArg(args, "change"));
  const plan::Change change = plan::fromJson<plan::Change>(value);
  const guidance::ChangeWords words =
      guidance::changeWords(change, plan::sessionPlan(), dates::todayDate());
  return Json{{"effect", words.effect},
              {"done", words.done},
              {"applies", words.applies},
              {"changesPlan", words.changesPlan}};
}

}  // namespace

Status registerGuidanceMethods(Registry& registry) {
  return registry.add("guidance.changeWords", changeWordsMethod);
}

}  // namespace tovrika::api
