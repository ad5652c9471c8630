#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

// The Getting Started hub of a plan that is past its first run: how far the four scorecards
// are set up, and for each one what its card says.
namespace tovrika::start {

struct HubScorecard {
  std::string id, name, question;
  bool setUp = false;
  int active = 0, later = 0;
  // A set-up scorecard's goals ("2 active goals, 1 in Later"); nothing for one not set up.
  std::optional<std::string> goalsLine;
  // What setting up a scorecard that is not set up adds; nothing for one that is.
  std::optional<std::string> notSetUpLine;
  // Only the first scorecard not yet set up gets the main button; the rest are softer.
  bool mainButton = false;
};

struct HubProgress {
  int setUp = 0, total = 0;
  std::string ringLabel, ringText, line, note;
};

struct Hub {
  std::string greeting;
  HubProgress progress;
  std::vector<HubScorecard> scorecards;
};

// ", Sam" for "  Sam Lee"; nothing for a name that is empty or only spaces.
std::string nameComma(std::string_view name);

// "1 active goal", "3 active goals, 2 in Later".
std::string hubGoalsLine(int active, int later);

// The blurb and what setting up adds, which depends on goals the scorecard already holds
// (active or in Later).
std::string hubNotSetUpLine(std::string_view blurb, int goals);

Hub hubOf(const plan::Plan& plan);

}  // namespace tovrika::start
