#include "guidance/kind_words.h"

#include <array>
#include <utility>

namespace tovrika::guidance {
namespace {

// In the order cards are listed: what needs deciding about a goal first, a week's habits last.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kKinds{{
    {"evaluate", "Time to evaluate"},
    {"courseCorrection", "Course correction"},
    {"balance", "Balance"},
    {"vitalFew", "The vital few"},
    {"weeklyReview", "Weekly review"},
    {"checkInNudge", "Check-in"},
    {"newGoal", "A goal to consider"},
}};

}  // namespace

std::string cardWord(std::string_view kind) {
  for (const auto& [name, word] : kKinds) {
    if (name == kind) return std::string(word);
  }
  return "";
}

int kindOrder(std::string_view kind) {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    if (kKinds[i].first == kind) return static_cast<int>(i);
  }
  return static_cast<int>(kKinds.size());
}

}  // namespace tovrika::guidance
