#include "api/methods.h"
#include "plan/actions.h"
#include "support/version.h"

namespace tovrika::api {

Status registerCoreMethods(Registry& registry) {
  return registry.addAll({
      {"core.version", [](const Json&) -> Result<Json> { return Json(kVersion); }},
      // Every name the door answers and every plan action, sorted: the page's typed client
      // is checked against these, so a method added on one side only is caught by a test.
      {"core.methods",
       [&registry](const Json&) -> Result<Json> {
         return Json{{"methods", registry.names()}, {"actions", plan::planActions().names()}};
       }},
  });
}

}  // namespace tovrika::api
