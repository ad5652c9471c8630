#include "views/goal/me_actions.h"

namespace tovrika::views::goal {

nlohmann::json meActionsJson(const plan::Plan& /*plan*/, const plan::Goal& /*goal*/,
                             const std::string& /*today*/) {
  return nlohmann::json::object();
}

}  // namespace tovrika::views::goal
