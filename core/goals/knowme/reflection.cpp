/*
 * Reads a plan's reflection answers, goal lines and profile, and turns them into a mood, per-list
 * field counts, the lines shown to others, the ids holding crisis words, and the personality
 * progress lines. Goal-line ids are the term, a dash and a number from 1 to kGoalLinesPerList.
 * filledLine is the one test of whether a line holds text, and both the counting and the listing
 * rely on it.
 */
#include "goals/knowme/reflection.h"

#include <cmath>

#include "notes/crisis.h"
#include "support/text.h"

namespace tovrika::knowme {

std::optional<int> moodOf(const plan::Map<plan::Json>& reflection) {
  auto found = reflection.find("mood");
  if (found == reflection.end() || !found->second.is_number()) return std::nullopt;
  // Rounding happens before the range check: 0.5 becomes 1 and is kept, and 5.5 becomes 6 and is
  // refused. The negated test also refuses NaN.
  double mood = std::floor(found->second.get<double>() + 0.5);
  if (!(mood >= 1 && mood <= 5)) return std::nullopt;
  return static_cast<int>(mood);
}

namespace {

std::string goalLineId(const std::string& term, int number) {
  return term + "-" + std::to_string(number);
}

// The line's text when it holds more than white space.
std::optional<std::string> filledLine(const std::optional<plan::Map<std::string>>& goalLines,
                                      const std::string& id) {
  if (!goalLines) return std::nullopt;
  auto found = goalLines->find(id);
  if (found == goalLines->end()) return std::nullopt;
  std::string trimmed = text::trim(found->second);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

}  // namespace

int goalLineFieldCount(const std::optional<plan::Map<std::string>>& goalLines,
                       const std::string& term) {
  int last = 0;
  for (int number = 1; number <= kGoalLinesPerList; ++number) {
    if (filledLine(goalLines, goalLineId(term, number))) last = number;
  }
  int shown = last + 1;
  if (shown < 2) return 2;
  return shown > kGoalLinesPerList ? kGoalLinesPerList : shown;
}

std::vector<GoalLine> goalLinesForOthers(const std::optional<plan::Map<std::string>>& goalLines) {
  std::vector<GoalLine> lines;
  // Terms come in kGoalLineTerms order and numbers ascend, so ids outside those lists never
  // appear.
  for (const char* term : kGoalLineTerms) {
    for (int number = 1; number <= kGoalLinesPerList; ++number) {
      std::string id = goalLineId(term, number);
      if (auto line = filledLine(goalLines, id)) lines.push_back({id, *line, term});
    }
  }
  return lines;
}

std::vector<std::string> crisisFields(const plan::Plan& plan) {
  std::vector<std::string> fields;
  // Only string answers are checked, in the map's own order. Goal lines follow, tested untrimmed
  // and under any id the map holds, then mission and vision.
  for (const auto& [id, answer] : plan.reflection) {
    if (answer.is_string() && notes::isCrisisText(answer.get_ref<const std::string&>())) {
      fields.push_back(id);
    }
  }
  if (plan.goalLines) {
    for (const auto& [id, line] : *plan.goalLines) {
      if (notes::isCrisisText(line)) fields.push_back(id);
    }
  }
  if (notes::isCrisisText(plan.profile.mission)) fields.emplace_back("mission");
  if (notes::isCrisisText(plan.profile.vision)) fields.emplace_back("vision");
  return fields;
}

std::string deeperLine(int answered, int total) {
  std::string line = "Twenty statements about five broad sides of you. ";
  // The caller supplies total, and an answered count at or above it reads as done.
  if (answered == 0) return line + "Optional. About three minutes.";
  if (answered >= total) return line + "Done. Open it to see your five traits.";
  return line + std::to_string(answered) + " of " + std::to_string(total) + " answered so far.";
}

std::string deeperHubLine(int answered, int total) {
  if (answered == 0) {
    return "Optional. Twenty statements about five broad sides of you, about three minutes.";
  }
  if (answered >= total) return "Done. Open it to see your five traits in plain words.";
  return std::to_string(answered) + " of " + std::to_string(total) +
         " answered. Pick up where you left off.";
}

}  // namespace tovrika::knowme
