/*
 * Dumps the plan's JSON; invalid UTF-8 is replaced instead of throwing.
 */
#include "files/plan_file.h"

namespace tovrika::files {

std::string planFileText(const plan::Plan& plan) {
  return plan::toJson(plan).dump(2, ' ', false, plan::Json::error_handler_t::replace);
}

}  // namespace tovrika::files
