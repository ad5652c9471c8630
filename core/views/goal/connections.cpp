#include "views/goal/connections.h"

namespace tovrika::views::goal {

nlohmann::json connectionsJson(const plan::Plan& /*plan*/, const plan::Goal& /*goal*/) {
  return nlohmann::json::object();
}

}  // namespace tovrika::views::goal
