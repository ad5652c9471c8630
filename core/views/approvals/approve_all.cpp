#include "views/approvals/approve_all.h"

#include <set>

#include "scoring/words.h"

namespace tovrika::views::approvals {

nlohmann::json approveAllWordsJson(const plan::Plan& plan, const std::vector<std::string>& ids) {
  // An id given twice is still one proposal.
  const std::set<std::string> asked(ids.begin(), ids.end());
  int approved = 0;
  bool nudge = false;
  for (const auto& proposal : plan.proposals) {
    if (!asked.count(proposal.id) || proposal.state != "approved") continue;
    ++approved;
    nudge = nudge || proposal.kind == "checkInNudge";
  }
  // Whatever is not approved now was refused by the store, or has left the plan since.
  const int stale = static_cast<int>(asked.size()) - approved;
  std::string text = "Approved " + scoring::countWords(approved, "proposal");
  if (stale > 0) {
    text += ". " + std::to_string(stale) + " no longer fit your plan, so nothing changed for " +
            (stale == 1 ? "it" : "them");
  }
  return {{"toast", text}, {"openCheckIn", nudge}};
}

}  // namespace tovrika::views::approvals
