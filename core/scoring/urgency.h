#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace tovrika::scoring {

struct UrgencyReason {
  const char* reason;
  const char* label;
};
const std::array<UrgencyReason, 5>& urgencyReasons();

struct MeDoUrgency {
  plan::MeDo meDo;
  int urgency = 0;
  std::optional<std::string> reason;
};

// The open Me Dos, most urgent first. `behindGoals` are the active goals whose pace is behind.
std::vector<MeDoUrgency> rankMeDos(const std::vector<plan::MeDo>& meDos,
                                   const std::set<std::string>& behindGoals,
                                   const std::string& today);

}  // namespace tovrika::scoring
