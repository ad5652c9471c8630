/*
 * Builds the three-line summary of a plan from its trimmed profile name, its counts of goals,
 * check-ins and journal entries, and the date it was last updated.
 */
#include "views/plan_summary.h"

#include <cmath>

#include "plan/dates.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::views {

PlanSummary planSummary(const plan::Plan& plan) {
  PlanSummary out;
  const std::string name = text::trim(plan.profile.name);
  // The name is trimmed first, so a name of only spaces counts as no name, and such a plan with no
  // goals is marked as nothing.
  out.nothing = name.empty() && plan.goals.empty();
  out.nameLine = !name.empty() ? name : out.nothing ? "Nothing in it yet" : "No name yet";
  using scoring::countWords;
  out.counts =
      countWords(static_cast<double>(plan.goals.size()), "goal") + ", " +
      countWords(static_cast<double>(plan.checkIns.size()), "check-in") + ", " +
      countWords(static_cast<double>(plan.journal.size()), "journal entry", "journal entries");
  // updatedAt is a double and is rounded to the nearest whole number (1700.6 becomes 1701) before
  // it is read as a moment for the date.
  const auto moment = static_cast<std::int64_t>(std::llround(plan.updatedAt));
  out.lastChanged = "Last changed " + dates::longDate(dates::dateOfMillis(moment));
  return out;
}

}  // namespace tovrika::views
