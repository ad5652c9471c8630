#include <algorithm>
#include <initializer_list>
#include <regex>
#include <utility>

#include "goals/reader/amounts.h"
#include "goals/reader/internal.h"
#include "goals/reader/patterns.h"

// The numbers of a text with the unit after each. Times of day, years, ordinals and dates
// are blanked first: they are numbers but never amounts.
namespace tovrika::goals::reader {

std::vector<Reading> readings(const std::string& text) {
  static const std::regex clock = compile(R"(\b\d{1,2}:\d{2}(?:\s?(?:am|pm))?\b)");
  static const std::regex hourOnly = compile(R"(\b\d{1,2}\s?(?:am|pm)\b)");
  static const std::regex year =
      compile(R"(\b(?:19|20)\d{2}\b(?!\s+(?:steps|dollars|words|minutes)))");
  static const std::regex ordinal = compile(R"(\b\d+(?:st|nd|rd|th)\b)");
  static const std::regex monthDay = compile(monthPattern() + R"( (\d{1,2})\b)");
  static const std::regex number = compile(R"((^|[^a-z\d.])(\d+(?:\.\d+)?)(?![\d.]*[a-z\d]))");
  // Every pattern here needs a digit; most sentences without one end here.
  if (!hasDigit(text)) return {};
  // What each blanking pattern cannot match without; a search tries every position of the
  // text, so one skipped is a whole pass saved (a sentence of numbers holds none of these).
  auto hasAny = [&text](std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&text](const char* part) { return contains(text, part); });
  };
  const std::pair<const std::regex*, bool> blanks[] = {
      {&clock, contains(text, ":")},
      {&hourOnly, hasAny({"am", "pm"})},
      {&year, hasAny({"19", "20"})},
      {&ordinal, hasAny({"st", "nd", "rd", "th"})},
      {&monthDay, hasAny({"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct",
                          "nov", "dec"})},
  };
  std::string copy = text;
  for (const auto& [blank, needed] : blanks) {
    if (!needed) continue;
    std::string source = copy;
    for (std::sregex_iterator it(source.begin(), source.end(), *blank), end; it != end; ++it) {
      std::fill_n(copy.begin() + it->position(0), it->length(0), ' ');
    }
  }
  std::vector<Reading> out;
  for (std::sregex_iterator it(copy.begin(), copy.end(), number), end; it != end; ++it) {
    const std::smatch& m = *it;
    Reading reading;
    reading.n = toNumber(m[2].str());
    reading.index = static_cast<std::size_t>(m.position(2));
    reading.unit = unitAfter(copy.substr(reading.index + m.length(2)));
    out.push_back(std::move(reading));
  }
  return out;
}

}  // namespace tovrika::goals::reader
