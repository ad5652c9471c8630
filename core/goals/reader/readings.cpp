#include <algorithm>
#include <regex>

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
  std::string copy = text;
  for (const std::regex* blank : {&clock, &hourOnly, &year, &ordinal, &monthDay}) {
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
