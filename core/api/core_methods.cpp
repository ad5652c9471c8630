#include "api/methods.h"
#include "support/version.h"

namespace tovrika::api {

Status registerCoreMethods(Registry& registry) {
  return registry.add("core.version", [](const Json&) -> Result<Json> { return Json(kVersion); });
}

}  // namespace tovrika::api
