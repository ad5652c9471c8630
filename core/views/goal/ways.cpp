#include "views/goal/ways.h"

namespace tovrika::views::goal {

nlohmann::json waysJson(scoring::ScoringCache& /*cache*/, const plan::Plan& /*plan*/,
                        const plan::Goal& /*goal*/) {
  return nlohmann::json::object();
}

}  // namespace tovrika::views::goal
