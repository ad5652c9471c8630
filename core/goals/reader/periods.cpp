/*
 * Maps phrases such as "every week" or "monthly" to one of three periods, "day", "week" or
 * "month", through one compiled pattern shared by the three entry points. period takes the first
 * phrase in a text, periodAfter prefers a phrase at or after an offset, and PeriodPhrases records
 * every phrase with where it begins.
 */
#include <algorithm>
#include <regex>

#include "goals/reader/amounts.h"
#include "goals/reader/internal.h"
#include "goals/reader/patterns.h"

// The period an amount is counted over, from phrases such as "a day", "every week" or
// "monthly".
namespace tovrika::goals::reader {
namespace {

const std::regex& periodPattern() {
  static const std::regex re = compile(
      R"(\b(?:a|an|per|each|every) (day|night|morning|evening|week|weekend|month)\b|\b(daily|nightly|weekly|monthly)\b)");
  return re;
}

std::string periodOf(const std::smatch& m) {
  // Group 1 holds the word after "a", "per" and the like and group 2 the adverb; only one of them
  // takes part in a match. Night, morning and evening all count as a day.
  const std::string word = m[1].matched ? m[1].str() : m[2].str();
  if (word == "week" || word == "weekly" || word == "weekend") return "week";
  if (word == "month" || word == "monthly") return "month";
  return "day";
}

}  // namespace

std::string period(const std::string& text) {
  std::smatch m;
  if (!std::regex_search(text, m, periodPattern())) return {};
  return periodOf(m);
}

std::string periodAfter(const std::string& text, std::size_t from) {
  std::string after = period(text.substr(std::min(from, text.size())));
  return after.empty() ? period(text) : after;
}

PeriodPhrases::PeriodPhrases(const std::string& text) {
  for (std::sregex_iterator it(text.begin(), text.end(), periodPattern()), end; it != end; ++it) {
    phrases_.emplace_back(static_cast<std::size_t>(it->position(0)), periodOf(*it));
  }
}

}  // namespace tovrika::goals::reader
