#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "goals/library/library.h"
#include "goals/reader/letters.h"
#include "plan/records.h"

// What the reader's files share among themselves and with nobody else; callers outside
// this folder use reader.h, amounts.h and wording.h. Each group names the file that
// defines it.
namespace tovrika::goals::reader {

using Words = std::set<std::string, std::less<>>;

// Small text helpers.

// The pieces between single spaces, empty ones included, in order; at most `most` of them.
inline std::vector<std::string> wordsOf(const std::string& text,
                                        std::size_t most = std::string::npos) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (out.size() < most) {
    std::size_t at = text.find(' ', from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

inline bool hasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

inline double toNumber(const std::string& digits) {
  return std::strtod(digits.c_str(), nullptr);
}

inline bool isIn(const Words& words, std::string_view word) {
  return words.find(word) != words.end();
}

// The first character as it begins a sentence, in any script.
inline std::string capitalised(std::string text) {
  return letters::firstCapitalised(std::move(text));
}

// normalise.cpp

// The number words from "zero" to "ninety" that the reader turns into digits, as one
// pattern of alternatives.
std::string numberWordPattern();

// units.cpp

bool isAmountUnit(std::string_view unit);

// The unit after a number, read from the text that follows it.
std::string unitAfter(const std::string& after);

// periods.cpp

// The period of the text from `from` on, or else of the whole text.
std::string periodAfter(const std::string& text, std::size_t from);

// The period phrases of a text found in one pass, so that asking for the period after each
// of many numbers does not scan the text again each time. Numbers begin with a digit and
// phrases with a letter, so the first phrase at or after a number's position is the first
// phrase of the text from that number on.
class PeriodPhrases {
 public:
  explicit PeriodPhrases(const std::string& text);
  bool any() const { return !phrases_.empty(); }
  // The period of the first phrase from `from` on, or none.
  std::string from(std::size_t from) const {
    for (const auto& [position, name] : phrases_) {
      if (position >= from) return name;
    }
    return {};
  }
  // The period from `from` on, or else of the whole text.
  std::string after(std::size_t position) const {
    std::string found = from(position);
    return found.empty() && any() ? phrases_.front().second : found;
  }

 private:
  std::vector<std::pair<std::size_t, std::string>> phrases_;
};

// date_phrases.cpp

// A month's name or its abbreviation, as a pattern ending at a word boundary.
const std::string& monthPattern();

// topics.cpp

struct TopicRule {
  const char* tag;
  const char* scorecardId;
  const char* area;
  double weight;
  const char* alternatives;
};

struct TopicHit {
  std::size_t rule;
  double score;
};

// Every rule with at least one match, in rule order.
std::vector<TopicHit> topicHits(const std::string& text);
std::vector<TopicHit> strongestFirst(std::vector<TopicHit> hits);
const TopicRule& ruleOf(const TopicHit& hit);
const char* tagOf(const TopicHit& hit);

// library_match.cpp

using StemSet = Words;

StemSet stemSet(std::string_view text);

struct LibraryMatch {
  const LibraryGoal* goal = nullptr;
  double words = 0, tags = 0, score = 0, cover = 0;
  bool counts() const { return words > 0 && score >= 2; }
  bool strong() const { return words > 0 && score >= 3; }
  bool close() const { return words >= 3 || cover >= 0.6; }
};

// One a library goal, in library order.
std::vector<LibraryMatch> libraryMatches(const StemSet& sentence,
                                         const std::vector<TopicHit>& hits);

// The library goal a topic falls back on, or null.
const char* defaultLibraryGoal(std::string_view tag);

// measures.cpp

plan::DraftMeasure measure(const char* kind, const char* role, const char* label, const char* unit,
                           const char* periodName, double target);
plan::DraftMeasure defaultMeasure();
bool isRepeating(const plan::DraftMeasure& m);
bool unitsFit(const std::string& kind, const std::string& a, const std::string& b, bool close);
const std::regex& perWeekWords();
bool labelFits(const std::string& label, const std::string& unit, const StemSet& sentence,
               const StemSet& tagStems);
std::string feelingsLabel(const std::string& text);
std::string rhythmFor(const plan::DraftMeasure& m);
std::string firstStepFor(const std::vector<plan::DraftMeasure>& measures);

}  // namespace tovrika::goals::reader
