/*
 * Builds the whole method table by calling each domain's registration function in a fixed order.
 */
#include "api/methods.h"

namespace tovrika::api {

Status registerAllMethods(Registry& registry) {
  for (auto add :
       {registerCoreMethods,      registerDateMethods,          registerCheckMethods,
        registerPlanMethods,      registerGoalMethods,          registerLevelMethods,
        registerWeekScoreMethods, registerScoreViewMethods,     registerPaceMethods,
        registerWordMethods,      registerPointsMethods,        registerDueMethods,
        registerHomeMethods,      registerQuickAmountMethods,   registerReaderMethods,
        registerViewMethods,      registerKnowMeMethods,        registerStartMethods,
        registerHubMethods,       registerBuilderMethods,       registerGoalPageMethods,
        registerMeActionMethods,  registerMeasureDialogMethods, registerScorecardPageMethods,
        registerPlansPageMethods, registerMapMethods,           registerGuidanceMethods,
        registerApprovalsMethods, registerMeDoMethods,          registerMeDosPageMethods,
        registerFileMethods,      registerSettingsPageMethods}) {
    // Stops at the first failing registration and returns its status; later functions in the list
    // never run, and the table keeps whatever the earlier ones added.
    if (auto status = add(registry); !status.ok()) return status;
  }
  // Reached only when all 32 registrations succeeded; the empty Status stands for success.
  return {};
}

}  // namespace tovrika::api
