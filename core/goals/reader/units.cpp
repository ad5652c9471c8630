#include <regex>
#include <utility>

#include "goals/reader/amounts.h"
#include "goals/reader/internal.h"
#include "goals/reader/patterns.h"
#include "support/text.h"

// The units the reader knows, and the unit a word, or the words after a number, name.
namespace tovrika::goals::reader {
namespace {

// Abbreviations and spellings with a word of their own. A single letter ("m", "g", "l")
// reads badly in a label ("M I swam"), so it takes its word; a longer metric abbreviation
// is kept as written (see abbreviatedUnits).
const std::pair<const char*, const char*> kUnitAliases[] = {
    {"min", "minutes"},   {"mins", "minutes"},  {"minute", "minutes"}, {"hr", "hours"},
    {"hrs", "hours"},     {"hour", "hours"},    {"kilometer", "km"},   {"kilometers", "km"},
    {"kilometre", "km"},  {"kilometres", "km"}, {"kms", "km"},         {"oz", "ounces"},
    {"lb", "pounds"},     {"lbs", "pounds"},    {"rep", "reps"},       {"time", "times"},
    {"person", "people"}, {"mi", "miles"},      {"m", "meters"},       {"metre", "meters"},
    {"metres", "meters"}, {"g", "grams"},       {"l", "liters"},       {"ltr", "liters"},
    {"litre", "liters"},  {"litres", "liters"}, {"sec", "seconds"},    {"secs", "seconds"},
    {"cal", "calories"},  {"cals", "calories"}, {"kcals", "kcal"},     {"kgs", "kg"},
    {"ft", "feet"},       {"foot", "feet"},
};

const Words& amountUnits() {
  static const Words words = {"minutes",  "hours",  "steps",   "miles",    "km",      "pages",
                              "glasses",  "cups",   "dollars", "words",    "liters",  "ounces",
                              "servings", "laps",   "reps",    "push-ups", "pushups", "sit-ups",
                              "situps",   "squats", "bottles", "ml",       "meters"};
  return words;
}

// Units written as abbreviations of two letters or more, kept as written like "km": a
// plural of them ("kgs") is no word. They count what a person reaches rather than does each day, as
// pounds do
// ("Lose 5 kg"), so they are not amount units.
const Words& abbreviatedUnits() {
  static const Words words = {"kg", "mg", "mcg", "cm", "mm", "bpm", "kcal", "mph"};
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
      "a", "an", "the", "per", "each", "every", "or", "and", "in", "on", "at", "for", "to", "by",
      "of", "with", "from", "day", "week", "month", "daily", "weekly", "nightly", "monthly", "i",
      "my", "is", "so", "max", "total", "this", "that", "before", "until", "instead", "than", "as",
      "but", "then", "when", "if", "it", "most", "more", "less", "some", "any", "all", "other",
      "others", "who", "which", "while", "during", "after", "around", "about", "between", "into",
      "onto", "over", "out", "off", "up", "down", "not", "no", "yes", "also", "too", "again",
      "already", "still", "just", "only", "now", "here", "there", "will", "would", "can", "could",
      "should", "am", "are", "was", "be", "been", "do", "does", "did", "have", "has", "had", "get",
      "go", "we", "you", "he", "she", "they", "me", "him", "her", "them", "our", "your", "their",
      "its", "these", "those", "such", "both", "either", "neither", "because", "since", "although",
      "though", "unless", "whether", "how", "what", "why", "where", "straight", "least",
      // Prepositions that follow a number as "within" does in "to 60 within 3 months":
      // read as units they gave labels such as "Withins so far".
      "within", "without", "through", "throughout", "toward", "towards", "across", "along",
      "against", "via", "upon", "under", "below", "above", "beyond"};
  return words;
}

std::string_view unitAlias(std::string_view word) {
  for (const auto& [from, to] : kUnitAliases) {
    if (word == from) return to;
  }
  return {};
}

bool isListedUnit(std::string_view word) {
  return isIn(amountUnits(), word) || isIn(countUnits(), word) || isIn(nonUnits(), word) ||
         isIn(abbreviatedUnits(), word);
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

}  // namespace

std::string unitAfter(const std::string& after) {
  static const Words endingPeriodWords = {"a",     "an",     "per",     "each",   "every",
                                          "daily", "weekly", "nightly", "monthly"};
  // Only the first words are read: splitting the whole rest after each of many numbers
  // made a sentence of numbers slow.
  const std::vector<std::string> words = wordsOf(text::trim(after), 4);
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

bool isAmountUnit(std::string_view unit) {
  return isIn(amountUnits(), unit);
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
