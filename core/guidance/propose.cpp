#include "guidance/propose.h"

namespace tovrika::guidance {

// Nothing is proposed yet; the door and the page's runner already call through here.
std::vector<plan::Proposal> proposeChanges(const plan::Plan&, const scoring::ScoringIndex&,
                                           const std::string&) {
  return {};
}

std::vector<plan::Change> vitalFewPicks(const plan::Plan&, const scoring::ScoringIndex&,
                                        const std::string&) {
  return {};
}

}  // namespace tovrika::guidance
