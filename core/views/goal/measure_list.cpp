#include "views/goal/measure_list.h"

#include <cctype>

namespace tovrika::views::goal {

std::vector<const plan::Measure*> doThenGet(const std::vector<plan::Measure>& measures) {
  std::vector<const plan::Measure*> out;
  for (const auto& measure : measures) {
    if (measure.role == "do") out.push_back(&measure);
  }
  for (const auto& measure : measures) {
    if (measure.role != "do") out.push_back(&measure);
  }
  return out;
}

std::string lowerFirst(std::string text) {
  if (!text.empty()) {
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  }
  return text;
}

}  // namespace tovrika::views::goal
