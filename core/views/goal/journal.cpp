#include "views/goal/journal.h"

namespace tovrika::views::goal {

nlohmann::json journalJson(const plan::Plan& /*plan*/, const plan::Goal& /*goal*/,
                           const std::string& /*today*/) {
  return nlohmann::json::object();
}

}  // namespace tovrika::views::goal
