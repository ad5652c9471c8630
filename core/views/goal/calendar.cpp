#include "views/goal/calendar.h"

namespace tovrika::views::goal {

nlohmann::json calendarJson(scoring::ScoringCache& /*cache*/, const plan::Plan& /*plan*/,
                            const plan::Goal& /*goal*/, const plan::Measure& /*measure*/) {
  return nlohmann::json::object();
}

}  // namespace tovrika::views::goal
