// Feeds arbitrary text to the sentence reader, as the goal builder does on every keystroke:
// the first byte picks the scorecard hint, the rest is the sentence. Any crash, sanitizer
// report or escaped exception is a fault, and so is a draft the plan would refuse or a
// measure that cannot be scored.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "goals/reader/reader.h"
#include "plan/check.h"
#include "plan/dates.h"
#include "scoring/target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const bool fixedDay = [] {
    tovrika::dates::setTodayOverride("2025-03-04");
    return true;
  }();
  (void)fixedDay;
  static const char* const hints[] = {"healthy", "people", "money", "better", "elsewhere"};
  std::optional<std::string> hint;
  if (data[0] % 6 < 5) hint = hints[data[0] % 6];
  std::string_view sentence(reinterpret_cast<const char*>(data + 1), size - 1);

  const tovrika::plan::GoalDraft draft = tovrika::goals::reader::readSentence(sentence, hint);
  if (tovrika::plan::checkGoalDraft(tovrika::plan::toJson(draft))) __builtin_trap();
  if (draft.measures.empty() || draft.measures.front().role != "do") __builtin_trap();
  for (const auto& measure : draft.measures) {
    if (!tovrika::scoring::isTargetComplete(measure)) __builtin_trap();
  }
  (void)tovrika::goals::reader::topicTags(sentence, hint);
  return 0;
}
