#include "goals/reader/amounts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "goals/reader/patterns.h"
#include "plan/dates.h"
#include "support/text.h"

namespace tovrika::goals::reader {
namespace {

using Words = std::set<std::string, std::less<>>;

// In this order: it is also the order of the alternatives in the number-word pattern.
const std::array<std::pair<const char*, int>, 28> kNumberWords = {{
    {"zero", 0},     {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},
    {"five", 5},     {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},
    {"ten", 10},     {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14},
    {"fifteen", 15}, {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19},
    {"twenty", 20},  {"thirty", 30},  {"forty", 40},     {"fifty", 50},    {"sixty", 60},
    {"seventy", 70}, {"eighty", 80},  {"ninety", 90},
}};

const std::array<std::pair<const char*, const char*>, 17> kUnitAliases = {{
    {"min", "minutes"},
    {"mins", "minutes"},
    {"minute", "minutes"},
    {"hr", "hours"},
    {"hrs", "hours"},
    {"hour", "hours"},
    {"kilometer", "km"},
    {"kilometers", "km"},
    {"kilometre", "km"},
    {"kilometres", "km"},
    {"kms", "km"},
    {"oz", "ounces"},
    {"lb", "pounds"},
    {"lbs", "pounds"},
    {"rep", "reps"},
    {"time", "times"},
    {"person", "people"},
}};

const Words& amountUnits() {
  static const Words words = {"minutes",  "hours",  "steps",   "miles",    "km",      "pages",
                              "glasses",  "cups",   "dollars", "words",    "liters",  "ounces",
                              "servings", "laps",   "reps",    "push-ups", "pushups", "sit-ups",
                              "situps",   "squats", "bottles"};
  return words;
}

const Words& countUnits() {
  static const Words words = {"times",      "days",     "nights",   "mornings", "evenings",
                              "afternoons", "weekends", "sessions", "workouts"};
  return words;
}

const Words& dayLikeUnits() {
  static const Words words = {"days", "nights", "mornings", "evenings", "afternoons", "weekends"};
  return words;
}

const Words& nonUnits() {
  static const Words words = {"weeks", "months", "years", "percent"};
  return words;
}

const Words& plainAdjectives() {
  static const Words words = {"new",   "more",  "extra", "good",  "different", "full",
                              "whole", "small", "big",   "long",  "short",     "healthy",
                              "quiet", "close", "old",   "real",  "solid",     "great",
                              "nice",  "other", "top",   "first", "simple"};
  return words;
}

const Words& unitStopWords() {
  static const Words words = {
      "a",       "an",      "the",     "per",     "each",  "every",    "or",      "and",
      "in",      "on",      "at",      "for",     "to",    "by",       "of",      "with",
      "from",    "day",     "week",    "month",   "daily", "weekly",   "nightly", "monthly",
      "i",       "my",      "is",      "so",      "max",   "total",    "this",    "that",
      "before",  "until",   "instead", "than",    "as",    "but",      "then",    "when",
      "if",      "it",      "most",    "more",    "less",  "some",     "any",     "all",
      "other",   "others",  "who",     "which",   "while", "during",   "after",   "around",
      "about",   "between", "into",    "onto",    "over",  "out",      "off",     "up",
      "down",    "not",     "no",      "yes",     "also",  "too",      "again",   "already",
      "still",   "just",    "only",    "now",     "here",  "there",    "will",    "would",
      "can",     "could",   "should",  "am",      "are",   "was",      "be",      "been",
      "do",      "does",    "did",     "have",    "has",   "had",      "get",     "go",
      "we",      "you",     "he",      "she",     "they",  "me",       "him",     "her",
      "them",    "our",     "your",    "their",   "its",   "these",    "those",   "such",
      "both",    "either",  "neither", "because", "since", "although", "though",  "unless",
      "whether", "how",     "what",    "why",     "where", "straight", "least"};
  return words;
}

bool isIn(const Words& words, std::string_view word) {
  return words.find(word) != words.end();
}

std::string_view unitAlias(std::string_view word) {
  for (const auto& [from, to] : kUnitAliases) {
    if (word == from) return to;
  }
  return {};
}

bool isListedUnit(std::string_view word) {
  return isIn(amountUnits(), word) || isIn(countUnits(), word) || isIn(nonUnits(), word);
}

std::string unitForm(std::string_view word) {
  if (isListedUnit(word)) return std::string(word);
  if (auto alias = unitAlias(word); !alias.empty()) return std::string(alias);
  return pluralForm(word);
}

std::string lettersAndHyphens(std::string_view word) {
  std::string out;
  for (char c : word) {
    if ((c >= 'a' && c <= 'z') || c == '-') out += c;
  }
  return out;
}

std::string numberWordPattern() {
  std::string out;
  for (const auto& [word, value] : kNumberWords) {
    if (!out.empty()) out += '|';
    out += word;
  }
  return out;
}

int numberWordValue(const std::string& word) {
  for (const auto& [name, value] : kNumberWords) {
    if (word == name) return value;
  }
  return -1;
}

bool hasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

double toNumber(const std::string& digits) {
  return std::strtod(digits.c_str(), nullptr);
}

std::vector<std::string> splitAtSpaces(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    std::size_t at = text.find(' ', from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

std::string trimmed(const std::string& text) {
  return text::trim(text);
}

// The unit after a number, read from the text that follows it.
std::string unitAfter(const std::string& after) {
  static const Words endingPeriodWords = {"a",     "an",     "per",     "each",   "every",
                                          "daily", "weekly", "nightly", "monthly"};
  std::vector<std::string> words = splitAtSpaces(trimmed(after));
  if (words.size() > 4) words.resize(4);
  std::vector<std::string> kept;
  bool endedAtPeriodWord = false;
  for (const std::string& word : words) {
    std::string bare = lettersAndHyphens(word);
    if (bare.empty() || bare != word) {
      std::string stripped = word;
      while (!stripped.empty() &&
             std::string_view(",.;:!?").find(stripped.back()) != std::string_view::npos) {
        stripped.pop_back();
      }
      if (stripped == bare && !isIn(unitStopWords(), bare)) kept.push_back(bare);
      break;
    }
    if (isIn(unitStopWords(), bare)) {
      endedAtPeriodWord = isIn(endingPeriodWords, bare);
      break;
    }
    kept.push_back(word);
    if (kept.size() == 3) break;
  }
  for (const std::string& word : kept) {
    std::string form = unitForm(word);
    if (isListedUnit(form)) return form;
  }
  std::vector<std::string> left;
  for (const std::string& word : kept) {
    if (!isIn(plainAdjectives(), word)) left.push_back(word);
  }
  if (left.empty()) return {};
  static const std::regex adjectiveEnding =
      compile("(?:ary|ory|ed|ful|ous|ive|less|able|ible|ier|est)$");
  const std::string* pick = &left.front();
  if (endedAtPeriodWord) {
    pick = &left.back();
  } else if (left.size() >= 2 && found(left.front(), adjectiveEnding)) {
    pick = &left[1];
  }
  return unitWord(*pick);
}

const std::regex& periodPattern() {
  static const std::regex re = compile(
      R"(\b(?:a|an|per|each|every) (day|night|morning|evening|week|weekend|month)\b|\b(daily|nightly|weekly|monthly)\b)");
  return re;
}

std::string periodOf(const std::smatch& m) {
  const std::string word = m[1].matched ? m[1].str() : m[2].str();
  if (word == "week" || word == "weekly" || word == "weekend") return "week";
  if (word == "month" || word == "monthly") return "month";
  return "day";
}

// The period of the text from `from` on, or else of the whole text.
std::string periodAfter(const std::string& text, std::size_t from) {
  std::string after = period(text.substr(std::min(from, text.size())));
  return after.empty() ? period(text) : after;
}

double adjusted(double value, const std::string& p) {
  return p == "month" ? monthToWeek(value) : value;
}

std::string measurePeriod(const std::string& p) {
  return p == "day" ? "day" : "week";
}

plan::DraftMeasure measureOf(const char* kind, const char* role, std::string unit,
                             std::string periodName, double target) {
  plan::DraftMeasure m;
  m.kind = kind;
  m.role = role;
  m.unit = std::move(unit);
  m.period = std::move(periodName);
  m.target = target;
  return m;
}

std::string defaultLimitUnit(const std::string& text) {
  static const std::regex drinks =
      compile(R"(\b(?:alcohol|beer|wine|soda|drinks?|drinking|cocktails?)\b)");
  static const std::regex money = compile(R"(\b(?:dollars?|money|spend|spending)\b)");
  static const std::regex screens =
      compile(R"(\b(?:screen|tv|television|phone|scroll|scrolling|social media|gaming)\b)");
  static const std::regex coffee = compile(R"(\bcoffee\b)");
  static const std::regex heart = compile(R"(\bheart rate\b)");
  if (found(text, drinks)) return "drinks";
  if (found(text, money)) return "dollars";
  if (found(text, screens)) return "minutes";
  if (found(text, coffee)) return "cups";
  if (found(text, heart)) return "bpm";
  return {};
}

std::string unitBefore(const std::string& text, std::size_t position) {
  static const std::regex skip = compile(
      "^(?:limit|limiting|limited|keep|keeping|cut|cutting|have|having|want|eat|drink|spend|"
      "watch|use|buy|make|under|below|down|back|than|more|no|not|most|at|maximum|max|less|"
      "fewer|only|just|to)$");
  std::vector<std::string> words = splitAtSpaces(trimmed(text.substr(0, position)));
  if (words.size() > 4) words.erase(words.begin(), words.end() - 4);
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    if (std::regex_match(*it, skip)) continue;
    std::string unit = unitWord(*it);
    if (unit.empty() || isIn(countUnits(), unit) || isIn(nonUnits(), unit)) return {};
    return unit;
  }
  return {};
}

std::optional<MeasureGuess> fromTo(const std::string& text) {
  static const std::regex re = compile(
      R"(\bfrom\s+(\d+(?:\.\d+)?)(?:\s+([a-z][a-z-]*))?\s+(?:down |up |all the way )?to\s+(\d+(?:\.\d+)?)(?:\s+([a-z][a-z-]*))?)");
  std::smatch m;
  if (!contains(text, "from") || !std::regex_search(text, m, re)) return std::nullopt;
  double start = toNumber(m[1].str());
  double target = toNumber(m[3].str());
  if (start == target) return std::nullopt;
  std::string unit;
  if (m[4].matched) unit = unitWord(m[4].str());
  if (unit.empty() && m[2].matched) unit = unitWord(m[2].str());
  if (unit.empty()) unit = defaultLimitUnit(text);
  if (isIn(countUnits(), unit) || isIn(nonUnits(), unit)) unit.clear();
  MeasureGuess guess;
  guess.measure = measureOf("moveNumber", "get", unit, "week", target);
  guess.measure.start = start;
  return guess;
}

std::optional<MeasureGuess> feelingShare(const std::string& text) {
  static const std::regex re =
      compile(R"(\b(\d+) percent (?:pleased|happy|satisfied|content|okay|good)\b)");
  std::smatch m;
  if (!contains(text, "percent") || !std::regex_search(text, m, re)) return std::nullopt;
  double target = std::floor(toNumber(m[1].str()) / 20 + 0.5) * 20;
  MeasureGuess guess;
  guess.measure = measureOf("howItFeels", "get", "rating", "week", std::clamp(target, 20.0, 100.0));
  return guess;
}

std::optional<MeasureGuess> limit(const std::string& text) {
  static const std::regex leading = compile(
      R"(\b(?:no more than|not more than|at most|a maximum of|maximum of|max of|max|under|below|less than|fewer than|limit(?:ed|ing)?(?: [a-z-]+){0,4}? to|keep(?:ing)?(?: [a-z-]+){0,4}? (?:to|under|below|at)|cut(?:ting)?(?: [a-z-]+){0,4}? (?:to|down to|back to)|only|just)\s+(\d+(?:\.\d+)?)(?![\d.]*[a-z\d]))");
  static const std::regex trailing = compile(
      R"((?:^|\s)(\d+(?:\.\d+)?)((?:\s+[a-z][a-z-]*){0,2}?)\s+(?:or (?:fewer|less|under)|at most|max|tops)\b)");
  static const std::regex limiting = compile(R"(\b(?:limit|cut|less|fewer|reduce|stop|quit)\b)");
  static const std::regex thingPattern = compile(
      R"(\b(?:limit|keep|cut)(?:ing)? (?:my |the |down |back )*((?:[a-z-]+ ){1,4}?)(?:to|under|below|at|down to|back to) \d)");
  if (!hasDigit(text)) return std::nullopt;
  std::smatch m;
  bool isTrailing = false;
  if (!std::regex_search(text, m, leading)) {
    if (!std::regex_search(text, m, trailing)) return std::nullopt;
    isTrailing = true;
  }
  const std::string whole = m[0].str();
  if ((whole.rfind("only", 0) == 0 || whole.rfind("just", 0) == 0) && !found(text, limiting)) {
    return std::nullopt;
  }
  const double n = toNumber(m[1].str());
  const auto position = static_cast<std::size_t>(m.position(1));
  std::string unit =
      isTrailing ? unitAfter(m[2].str()) : unitAfter(text.substr(position + m[1].length()));
  if (isIn(nonUnits(), unit)) unit.clear();
  const std::string p = periodAfter(text, position);
  if (unit.empty()) unit = unitBefore(text, position);
  if (unit.empty()) unit = defaultLimitUnit(text);
  if (unit.empty()) unit = "times";
  MeasureGuess guess;
  std::smatch thing;
  if (std::regex_search(text, thing, thingPattern)) guess.thing = trimmed(thing[1].str());
  guess.measure = measureOf("stayUnder", "do", unit, measurePeriod(p), adjusted(n, p));
  return guess;
}

// The period phrases of a text found in one pass, so that asking for the period after each
// of many numbers does not scan the text again each time. Numbers begin with a digit and
// phrases with a letter, so the first phrase at or after a number's position is the first
// phrase of the text from that number on.
class PeriodPhrases {
 public:
  explicit PeriodPhrases(const std::string& text) {
    for (std::sregex_iterator it(text.begin(), text.end(), periodPattern()), end; it != end; ++it) {
      phrases_.emplace_back(static_cast<std::size_t>(it->position(0)), periodOf(*it));
    }
  }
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

std::optional<MeasureGuess> fromReadings(const std::string& text) {
  const std::vector<Reading> all = readings(text);
  const PeriodPhrases phrases(text);
  const bool hasPeriod = phrases.any();
  // Counts.
  for (const Reading& r : all) {
    if (!isIn(countUnits(), r.unit)) continue;
    const bool dayLike = isIn(dayLikeUnits(), r.unit);
    if (dayLike && !hasPeriod) continue;
    const std::string p = phrases.after(r.index);
    double value = adjusted(r.n, p);
    if (dayLike) value = std::min(value, 7.0);
    if (value > 0) {
      MeasureGuess guess;
      guess.measure =
          measureOf("howOften", "do", r.unit, dayLike ? "week" : measurePeriod(p), value);
      return guess;
    }
    break;
  }
  // Amounts.
  for (const Reading& r : all) {
    if (!isIn(amountUnits(), r.unit) || !(r.n > 0)) continue;
    const std::string p = hasPeriod ? phrases.after(r.index) : std::string();
    MeasureGuess guess;
    if (p.empty() && r.unit == "dollars") {
      guess.measure = measureOf("moveNumber", "get", "dollars", "week", r.n);
      guess.measure.start = 0;
      return guess;
    }
    std::string periodName;
    if (!p.empty()) {
      periodName = measurePeriod(p);
    } else {
      static const Words byTheDay = {"minutes",  "steps",   "glasses", "cups",   "pages",
                                     "push-ups", "pushups", "sit-ups", "situps", "squats"};
      static const std::regex sleep = compile(R"(\b(?:sleep|asleep|in bed)\b)");
      const bool daily =
          isIn(byTheDay, r.unit) || (r.unit == "hours" && (found(text, sleep) || r.n >= 6));
      periodName = daily ? "day" : "week";
    }
    guess.measure = measureOf("howMuch", "do", r.unit, periodName, adjusted(r.n, p));
    return guess;
  }
  // Other units.
  for (const Reading& r : all) {
    if (r.unit.empty() || isIn(countUnits(), r.unit) || isIn(nonUnits(), r.unit) || !(r.n > 0)) {
      continue;
    }
    MeasureGuess guess;
    if (hasPeriod) {
      const std::string p = phrases.after(r.index);
      guess.measure = measureOf("howOften", "do", r.unit, measurePeriod(p), adjusted(r.n, p));
      return guess;
    }
    if (r.n >= 2) {
      guess.measure = measureOf("moveNumber", "get", r.unit, "week", r.n);
      guess.measure.start = 0;
      return guess;
    }
    break;
  }
  // Bare numbers.
  for (const Reading& r : all) {
    if (!r.unit.empty() || !(r.n > 0) || r.n > 50) continue;
    const std::string p = phrases.from(r.index);
    if (p.empty()) continue;
    MeasureGuess guess;
    guess.measure = measureOf("howOften", "do", "times", measurePeriod(p), adjusted(r.n, p));
    return guess;
  }
  return std::nullopt;
}

std::optional<MeasureGuess> rhythmWords(const std::string& text) {
  static const std::regex re = compile(
      R"(\b(?:every|each) (day|night|morning|evening|week|weekend)\b|\b(daily|nightly|weekly)\b)");
  std::smatch m;
  if (!std::regex_search(text, m, re)) return std::nullopt;
  const std::string word = m[1].matched ? m[1].str() : m[2].str();
  MeasureGuess guess;
  guess.soft = true;
  if (word == "week" || word == "weekly" || word == "weekend") {
    guess.measure = measureOf("howOften", "do", "times", "week", 1);
    return guess;
  }
  const char* unit = word == "night" || word == "nightly" ? "nights"
                     : word == "morning"                  ? "mornings"
                     : word == "evening"                  ? "evenings"
                                                          : "days";
  guess.measure = measureOf("howOften", "do", unit, "week", 7);
  return guess;
}

// The month a month word names, 1 to 12, from its first three letters.
int monthNumber(const std::string& word) {
  static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                      "jul", "aug", "sep", "oct", "nov", "dec"};
  for (int i = 0; i < 12; ++i) {
    if (word.compare(0, 3, names[i]) == 0) return i + 1;
  }
  return 1;
}

std::string dateOf(int year, int month, int day) {
  char first[40];
  std::snprintf(first, sizeof first, "%04d-%02d-01", year, month);
  return dates::addDays(first, day - 1);
}

std::string lastDayOf(int year, int month) {
  return dates::addDays(month == 12 ? dateOf(year + 1, 1, 1) : dateOf(year, month + 1, 1), -1);
}

int yearOf(const std::string& today) {
  return std::atoi(today.substr(0, 4).c_str());
}

std::string nextOccurrence(const std::string& today, int month, int day) {
  const int year = yearOf(today);
  for (int y : {year, year + 1}) {
    std::string date = dateOf(y, month, day);
    if (date > today) return date;
  }
  return dateOf(year + 1, month, 1);
}

std::string nextLastDay(const std::string& today, int month) {
  const int year = yearOf(today);
  for (int y : {year, year + 1}) {
    std::string date = lastDayOf(y, month);
    if (date > today) return date;
  }
  return dateOf(year + 1, month, 1);
}

int weeksUntil(const std::string& today, const std::string& date) {
  double weeks = std::floor(static_cast<double>(dates::daysBetween(today, date)) / 7 + 0.5);
  return static_cast<int>(std::clamp(weeks, 1.0, 52.0));
}

const std::string& monthPattern() {
  static const std::string pattern =
      R"((?:jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|jun(?:e)?|jul(?:y)?|aug(?:ust)?|sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\b)";
  return pattern;
}

}  // namespace

bool isAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The length in bytes of a white-space character other than ASCII's at i (the Unicode
// spaces a browser's "\s" matches), or 0.
std::size_t unicodeSpaceAt(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
  };
  if (byte(0) == 0xC2 && byte(1) == 0xA0) return 2;                     // U+00A0
  if (byte(0) == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;  // U+1680
  if (byte(0) == 0xE2 && byte(1) == 0x80 &&
      ((byte(2) >= 0x80 && byte(2) <= 0x8A) || byte(2) == 0xA8 || byte(2) == 0xA9 ||
       byte(2) == 0xAF)) {
    return 3;  // U+2000 to U+200A, U+2028, U+2029, U+202F
  }
  if (byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
  if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // U+3000
  if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return 3;  // U+FEFF
  return 0;
}

std::string oneLineOfSpaces(std::string_view text) {
  std::string straight;
  straight.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // U+2018 and U+2019 are E2 80 98 and E2 80 99.
    if (i + 2 < text.size() && text[i] == '\xE2' && text[i + 1] == '\x80' &&
        (text[i + 2] == '\x98' || text[i + 2] == '\x99')) {
      straight += '\'';
      i += 2;
    } else if (std::size_t space = unicodeSpaceAt(text, i)) {
      straight += ' ';
      i += space - 1;
    } else {
      straight += isAsciiSpace(text[i]) ? ' ' : text[i];
    }
  }
  std::string out;
  out.reserve(straight.size());
  for (char c : straight) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string numberText(double x) {
  if (!std::isfinite(x)) return x > 0 ? "Infinity" : x < 0 ? "-Infinity" : "NaN";
  char buffer[64];
  if (std::floor(x) == x && std::fabs(x) < 1e21) {
    std::snprintf(buffer, sizeof buffer, "%.0f", x);
    return buffer;
  }
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, x);
    if (std::strtod(buffer, nullptr) == x) break;
  }
  return buffer;
}

std::string normalise(std::string_view cleaned) {
  std::string text = " " + text::lower(oneLineOfSpaces(cleaned)) + " ";
  const std::string numberWords = numberWordPattern();
  auto times = [](const std::smatch& m, double factor) {
    return numberText(toNumber(m[1].str()) * factor);
  };
  auto keep = [](const char* with) {
    return [with](const std::smatch& m) {
      std::string out;
      for (const char* c = with; *c; ++c) {
        if (*c == '$' && c[1] >= '1' && c[1] <= '9') {
          out += m[c[1] - '0'].str();
          ++c;
        } else {
          out += *c;
        }
      }
      return out;
    };
  };
  static const std::regex thousands = compile(R"((\d),(?=\d{3}\b))");
  static const std::regex dollarsK = compile(R"(\$\s?(\d+(?:\.\d+)?)\s?k\b)");
  static const std::regex dollars = compile(R"(\$\s?(\d+(?:\.\d+)?))");
  static const std::regex countK =
      compile(R"(\b(\d+(?:\.\d+)?)\s?k\b(?=\s+(?:steps|dollars|words)))");
  static const std::regex bucks = compile(R"(\bbucks\b)");
  static const std::regex percent = compile(R"((\d)\s?%)");
  static const std::regex halfHour = compile(R"(\bhalf an hour\b)");
  static const std::regex hourAndHalf = compile(R"(\ban hour and a half\b)");
  static const std::regex anHour = compile(R"(\b(?:an|one) hour\b)");
  static const std::regex couple = compile(R"(\ba couple(?: of)?\b)");
  static const std::regex once = compile(R"(\bonce\b)");
  static const std::regex twice = compile(R"(\btwice\b)");
  static const std::regex pair =
      compile("\\b(" + numberWords + ")\\b[ -]\\b(" + numberWords + ")\\b");
  static const std::regex single = compile("\\b(" + numberWords + ")\\b(?!-)");
  static const std::regex aHundred = compile(R"(\ba (hundred|thousand)\b)");
  static const std::regex thousand = compile(R"(\b(\d+(?:\.\d+)?) thousand\b)");
  static const std::regex hundred = compile(R"(\b(\d+(?:\.\d+)?) hundred\b)");
  static const std::regex timesX = compile(R"((\d)\s?x\b)");
  static const std::regex slash = compile(R"(\s?\/\s?(day|week|month)\b)");
  static const std::regex weekdays =
      compile(R"(\b(?:every|each|on|all) (?:week|work) ?(?:day|night)s?\b)");
  static const std::regex mostDays = compile(R"(\bmost days\b)");

  // Each rewrite runs only when the text holds what its pattern cannot match without:
  // most sentences hold few of these, and each skipped pass is a whole scan saved.
  auto has = [&text](const char* part) { return text.find(part) != std::string::npos; };
  auto hasDigit = [&text] {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  auto hasNumberWord = [&text] {
    return std::any_of(kNumberWords.begin(), kNumberWords.end(), [&text](const auto& word) {
      return text.find(word.first) != std::string::npos;
    });
  };
  if (has(",")) text = replaceEach(text, thousands, keep("$1"));
  if (has("$")) {
    text = replaceEach(text, dollarsK,
                       [&](const std::smatch& m) { return times(m, 1000) + " dollars"; });
    text = replaceEach(text, dollars, keep("$1 dollars"));
  }
  if (has("k"))
    text = replaceEach(text, countK, [&](const std::smatch& m) { return times(m, 1000); });
  if (has("bucks")) text = replaceEach(text, bucks, keep("dollars"));
  if (has("%")) text = replaceEach(text, percent, keep("$1 percent"));
  if (has("hour")) {
    text = replaceEach(text, halfHour, keep("30 minutes"));
    text = replaceEach(text, hourAndHalf, keep("90 minutes"));
    text = replaceEach(text, anHour, keep("1 hour"));
  }
  if (has("a couple")) text = replaceEach(text, couple, keep("2"));
  if (has("once")) text = replaceEach(text, once, keep("1 time"));
  if (has("twice")) text = replaceEach(text, twice, keep("2 times"));
  if (hasNumberWord()) {
    text = replaceEach(text, pair, [](const std::smatch& m) {
      int tens = numberWordValue(m[1].str());
      int ones = numberWordValue(m[2].str());
      if (tens >= 20 && ones >= 1 && ones <= 9) return std::to_string(tens + ones);
      return m[0].str();
    });
    text = replaceEach(text, single, [](const std::smatch& m) {
      return std::to_string(numberWordValue(m[1].str()));
    });
  }
  if (has("hundred") || has("thousand")) {
    text = replaceEach(text, aHundred, keep("1 $1"));
    text = replaceEach(text, thousand, [&](const std::smatch& m) { return times(m, 1000); });
    text = replaceEach(text, hundred, [&](const std::smatch& m) { return times(m, 100); });
  }
  if (has("x") && hasDigit()) text = replaceEach(text, timesX, keep("$1 times"));
  if (has("/")) text = replaceEach(text, slash, keep(" per $1"));
  if (has("day") || has("night")) {
    text = replaceEach(text, weekdays, keep("5 days a week"));
    text = replaceEach(text, mostDays, keep("5 days a week"));
  }
  return text;
}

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

std::string period(const std::string& text) {
  std::smatch m;
  if (!std::regex_search(text, m, periodPattern())) return {};
  return periodOf(m);
}

std::optional<MeasureGuess> measureGuess(const std::string& text) {
  for (auto step : {fromTo, feelingShare, limit, fromReadings, rhythmWords}) {
    if (auto guess = step(text)) return guess;
  }
  return std::nullopt;
}

std::optional<int> weeksFromDates(const std::string& text, const std::string& today) {
  static const std::regex span = compile(
      R"(\b(?:for|over|in|within|during)(?: the)?(?: next| coming)? (\d+(?:\.\d+)?) (day|week|month|year)s?\b)");
  static const std::regex yearEnd =
      compile(R"(\b(?:end of (?:the |this )?year|this year|year end|new year)\b)");
  static const std::regex nextYear = compile(R"(\bnext year\b)");
  static const std::regex nextMonth = compile(R"(\bnext month\b)");
  static const std::regex thisMonth = compile(R"(\b(?:end of (?:the |this )?month|this month)\b)");
  static const std::regex thisWeek = compile(
      R"(\b(?:by|before|until|till) (?:the end of )?(?:next|this) week\b|\bthis week(?:end)?\b|\b(?:by|before) tomorrow\b)");
  static const std::regex christmas = compile(R"(\b(?:by|before|until|till) christmas\b)");
  static const std::regex monthPhrase = compile(
      R"(\b(by|before|until|till|in|this|next|end of|early|mid|late|on)(?: the)?(?: end of| start of| beginning of| middle of)? ()" +
      monthPattern() + R"()\.?(?: (\d{1,2})(?:st|nd|rd|th)?\b)?)");
  static const std::regex season =
      compile(R"(\b(?:by|before|until|till|this|next) (spring|summer|fall|autumn|winter)\b)");
  const int year = yearOf(today);
  std::smatch m;
  if (hasDigit(text) && std::regex_search(text, m, span)) {
    const std::string unit = m[2].str();
    const double perUnit = unit == "week" ? 7 : unit == "month" ? 30.4 : unit == "year" ? 365 : 1;
    const double weeks = std::floor(toNumber(m[1].str()) * perUnit / 7 + 0.5);
    return static_cast<int>(std::clamp(weeks, 1.0, 52.0));
  }
  // The phrases below each name a word the text must hold; a text without it skips the scan.
  if (contains(text, "year")) {
    if (found(text, yearEnd)) return weeksUntil(today, dateOf(year, 12, 31));
    if (found(text, nextYear)) return 52;
  }
  const int month = std::atoi(today.substr(5, 2).c_str());
  if (contains(text, "next month") && found(text, nextMonth)) {
    return weeksUntil(today, month == 12 ? lastDayOf(year + 1, 1) : lastDayOf(year, month + 1));
  }
  if (contains(text, "month") && found(text, thisMonth))
    return weeksUntil(today, lastDayOf(year, month));
  if ((contains(text, "week") || contains(text, "tomorrow")) && found(text, thisWeek)) return 1;
  if (contains(text, "christmas") && found(text, christmas))
    return weeksUntil(today, nextOccurrence(today, 12, 25));
  static const char* const monthStarts[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                            "jul", "aug", "sep", "oct", "nov", "dec"};
  const bool namesAMonth =
      std::any_of(std::begin(monthStarts), std::end(monthStarts),
                  [&text](const char* start) { return contains(text, start); });
  if (namesAMonth && std::regex_search(text, m, monthPhrase)) {
    const int named = monthNumber(m[2].str());
    const int day = m[3].matched ? std::atoi(m[3].str().c_str()) : 0;
    if (day >= 1 && day <= 31) return weeksUntil(today, nextOccurrence(today, named, day));
    const std::string lead = m[1].str();
    const bool toTheEnd = lead == "in" || lead == "this" || lead == "next" || lead == "late" ||
                          m[0].str().find("end of") != std::string::npos;
    return weeksUntil(today,
                      toTheEnd ? nextLastDay(today, named) : nextOccurrence(today, named, 1));
  }
  if (std::regex_search(text, m, season)) {
    const std::string name = m[1].str();
    if (name == "spring") return weeksUntil(today, nextOccurrence(today, 3, 20));
    if (name == "summer") return weeksUntil(today, nextOccurrence(today, 6, 21));
    if (name == "winter") return weeksUntil(today, nextOccurrence(today, 12, 21));
    return weeksUntil(today, nextOccurrence(today, 9, 22));
  }
  return std::nullopt;
}

double targetRounding(double x) {
  if (x <= 0) return 0;
  if (x < 1) return std::max(0.25, std::floor(x * 4 + 0.5) / 4);
  if (x < 10) return std::floor(x + 0.5);
  if (x < 100) return std::floor(x / 5 + 0.5) * 5;
  if (x < 1000) return std::floor(x / 25 + 0.5) * 25;
  return std::floor(x / 100 + 0.5) * 100;
}

double monthToWeek(double x) {
  return std::max(1.0, targetRounding(x / 4));
}

std::string pluralForm(std::string_view word) {
  std::string w(word);
  auto endsWith = [&](std::string_view end) {
    return w.size() >= end.size() && w.compare(w.size() - end.size(), end.size(), end) == 0;
  };
  if (endsWith("s")) return w;
  if (w.size() >= 2 && w.back() == 'y' &&
      std::string_view("aeiou").find(w[w.size() - 2]) == std::string_view::npos) {
    return w.substr(0, w.size() - 1) + "ies";
  }
  if (endsWith("sh") || endsWith("ch") || endsWith("x") || endsWith("z")) return w + "es";
  return w + "s";
}

std::string unitWord(std::string_view word) {
  std::string bare = lettersAndHyphens(word);
  if (bare.empty() || isIn(unitStopWords(), bare) || isIn(plainAdjectives(), bare)) return {};
  return unitForm(bare);
}

bool isCountUnit(std::string_view unit) {
  return isIn(countUnits(), unit);
}
bool isDayLikeUnit(std::string_view unit) {
  return isIn(dayLikeUnits(), unit);
}
bool isNonUnit(std::string_view unit) {
  return isIn(nonUnits(), unit);
}

}  // namespace tovrika::goals::reader
