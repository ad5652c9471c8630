#include "views/goal/progress.h"

namespace tovrika::views::goal {

nlohmann::json progressJson(scoring::ScoringCache& /*cache*/, const plan::Plan& /*plan*/,
                            const plan::Goal& /*goal*/) {
  return nlohmann::json::object();
}

}  // namespace tovrika::views::goal
