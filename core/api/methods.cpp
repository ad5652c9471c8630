#include "api/methods.h"

namespace tovrika::api {

Status registerAllMethods(Registry& registry) {
  for (auto add :
       {registerCoreMethods, registerDateMethods, registerCheckMethods, registerPlanMethods,
        registerGoalMethods, registerScoringMethods, registerQuickAmountMethods,
        registerReaderMethods}) {
    if (auto status = add(registry); !status.ok()) return status;
  }
  return {};
}

}  // namespace tovrika::api
