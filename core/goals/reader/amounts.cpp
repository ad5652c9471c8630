/*
 * Guesses the one measure a normalised goal sentence implies. `measureGuess` tries five readers in
 * a fixed order, and the first that returns a guess wins. Every reader builds its measure through
 * `measureOf`. `adjusted` turns a per-month amount into a weekly one, and `measurePeriod` folds
 * every period into "day" or "week". Each pattern is compiled once as a function-local static.
 * Cheap `contains` or `hasDigit` checks come before most regex searches, so text that cannot match
 * never pays for a full scan.
 */
#include "goals/reader/amounts.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <utility>

#include "goals/reader/internal.h"
#include "goals/reader/patterns.h"
#include "support/text.h"

// The one measure a sentence implies, tried from its most exact form ("from 180 to 170
// pounds") to its vaguest ("every day").
namespace tovrika::goals::reader {
namespace {

// Only a "month" period changes the value, through `monthToWeek`. Amounts per day or per week pass
// through as they are.
double adjusted(double value, const std::string& p) {
  return p == "month" ? monthToWeek(value) : value;
}

// Measures know only days and weeks. "month" becomes "week", and its value is converted by
// `adjusted`; no period at all also becomes "week".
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

// The checks run in this order, so the first topic wins: "less coffee and tv" holds a screen word
// before the coffee test is reached and gives "minutes".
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

// This looks back over at most the four words before the number, nearest first, and skips limit
// verbs and filler. The first other word decides alone: its unit if it names one that is neither a
// count nor a non-unit, otherwise nothing.
std::string unitBefore(const std::string& text, std::size_t position) {
  static const std::regex skip = compile(
      "^(?:limit|limiting|limited|keep|keeping|cut|cutting|have|having|want|eat|drink|spend|"
      "watch|use|buy|make|under|below|down|back|than|more|no|not|most|at|maximum|max|less|"
      "fewer|only|just|to)$");
  std::vector<std::string> words = wordsOf(text::trim(text.substr(0, position)));
  if (words.size() > 4) words.erase(words.begin(), words.end() - 4);
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    if (std::regex_match(*it, skip)) continue;
    std::string unit = unitWord(*it);
    if (unit.empty() || isCountUnit(unit) || isNonUnit(unit)) return {};
    return unit;
  }
  return {};
}

// For "from 180 to 170 pounds" the start is 180 and the target 170. The unit is taken from the
// word after the target, else the word after the start, else the topic default. Equal numbers are
// not a change and give no guess.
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
  if (isCountUnit(unit) || isNonUnit(unit)) unit.clear();
  MeasureGuess guess;
  guess.measure = measureOf("moveNumber", "get", unit, "week", target);
  guess.measure.start = start;
  return guess;
}

// The share is rounded to the nearest 20 and held to 20–100. "75 percent happy" gives 3.75 + 0.5,
// floored to 4, so 80. "5 percent" rounds to 0 and is raised to 20.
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

// Two shapes are read: a limit word before the number ("no more than 3") or a closing phrase after
// it ("3 or fewer"). The lookahead refuses a number glued to letters or more digits, such as "5k".
std::optional<MeasureGuess> limit(const std::string& text) {
  static const std::regex leading = compile(
      R"(\b(?:no more than|not more than|at most|a maximum of|maximum of|max of|max|under|below|less than|fewer than|limit(?:ed|ing)?(?: [a-z-]+){0,4}? to|keep(?:ing)?(?: [a-z-]+){0,4}? (?:to|under|below|at)|cut(?:ting)?(?: [a-z-]+){0,4}? (?:to|down to|back to)|only|just)\s+(\d+(?:\.\d+)?)(?![\d.]*[a-z\d]))");
  static const std::regex trailing = compile(
      R"((?:^|\s)(\d+(?:\.\d+)?)((?:\s+[a-z][a-z-]*){0,2}?)\s+(?:or (?:fewer|less|under)|at most|max|tops)\b)");
  static const std::regex limiting = compile(R"(\b(?:limit|cut|less|fewer|reduce|stop|quit)\b)");
  static const std::regex thingPattern = compile(
      R"(\b(?:limit|keep|cut)(?:ing)? (?:my |the |down |back )*((?:[a-z-]+ ){1,4}?)(?:to|under|below|at|down to|back to) \d)");
  // Each pattern needs a digit and one of its limit words; without them the searches, which
  // try every position of the text, are skipped.
  static const char* const kLeadingWords[] = {"more than", "at most",   "max",        "under",
                                              "below",     "less than", "fewer than", "limit",
                                              "keep",      "cut",       "only",       "just"};
  static const char* const kTrailingWords[] = {"or fewer", "or less", "or under",
                                               "at most",  "max",     "tops"};
  auto anyOf = [&text](const auto& words) {
    return std::any_of(std::begin(words), std::end(words),
                       [&text](const char* word) { return contains(text, word); });
  };
  if (!hasDigit(text)) return std::nullopt;
  std::smatch m;
  bool isTrailing = false;
  // The leading shape is tried first; the trailing one only when the leading one finds nothing.
  if (!anyOf(kLeadingWords) || !std::regex_search(text, m, leading)) {
    if (!anyOf(kTrailingWords) || !std::regex_search(text, m, trailing)) return std::nullopt;
    isTrailing = true;
  }
  const std::string whole = m[0].str();
  // Only a leading match can begin with "only" or "just". These count as a limit only when the
  // text also holds a limiting word, so "just 10 minutes of reading" is left to the readers after
  // this one.
  if ((whole.rfind("only", 0) == 0 || whole.rfind("just", 0) == 0) && !found(text, limiting)) {
    return std::nullopt;
  }
  const double n = toNumber(m[1].str());
  const auto position = static_cast<std::size_t>(m.position(1));
  // The unit comes from the words after the number; for the trailing shape these are the up to two
  // words before "or fewer". If that fails, it comes from `unitBefore`, then from the topic
  // default, then it is "times". The period comes from the text after the number, else from the
  // whole text.
  std::string unit =
      isTrailing ? unitAfter(m[2].str()) : unitAfter(text.substr(position + m[1].length()));
  if (isNonUnit(unit)) unit.clear();
  const std::string p = periodAfter(text, position);
  if (unit.empty()) unit = unitBefore(text, position);
  if (unit.empty()) unit = defaultLimitUnit(text);
  if (unit.empty()) unit = "times";
  MeasureGuess guess;
  std::smatch thing;
  // The limit's object lies between the verb and its preposition: "cut my coffee to 2 cups" skips
  // "my " and gives "coffee".
  if (std::regex_search(text, thing, thingPattern)) guess.thing = text::trim(thing[1].str());
  guess.measure = measureOf("stayUnder", "do", unit, measurePeriod(p), adjusted(n, p));
  return guess;
}

// Four passes run over the same readings: counts, amounts, other units, then bare numbers. The
// first reading a pass accepts ends the whole search.
std::optional<MeasureGuess> fromReadings(const std::string& text) {
  const std::vector<Reading> all = readings(text);
  const PeriodPhrases phrases(text);
  const bool hasPeriod = phrases.any();
  // Counts.
  for (const Reading& r : all) {
    if (!isCountUnit(r.unit)) continue;
    const bool dayLike = isDayLikeUnit(r.unit);
    // A day-like count with no period phrase anywhere in the text is passed over. A day-like value
    // is capped at 7 and always counted per week, so 10 becomes 7.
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
    // The first count the pass does not skip decides the pass. If its value is not positive, later
    // counts are not tried.
    break;
  }
  // Amounts.
  for (const Reading& r : all) {
    if (!isAmountUnit(r.unit) || !(r.n > 0)) continue;
    const std::string p = hasPeriod ? phrases.after(r.index) : std::string();
    MeasureGuess guess;
    // A sum of dollars with no period reads as an amount to build up from zero, not as spending
    // per week.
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
      // With no period, amounts in the listed units count per day, and so do hours that mention
      // sleep or number at least 6. "sleep 7 hours" and "8 hours" are daily; "study 3 hours" is
      // weekly.
      const bool daily =
          byTheDay.count(r.unit) > 0 || (r.unit == "hours" && (found(text, sleep) || r.n >= 6));
      periodName = daily ? "day" : "week";
    }
    guess.measure = measureOf("howMuch", "do", r.unit, periodName, adjusted(r.n, p));
    return guess;
  }
  // Other units.
  for (const Reading& r : all) {
    if (r.unit.empty() || isCountUnit(r.unit) || isNonUnit(r.unit) || !(r.n > 0)) {
      continue;
    }
    MeasureGuess guess;
    if (hasPeriod) {
      const std::string p = phrases.after(r.index);
      guess.measure = measureOf("howOften", "do", r.unit, measurePeriod(p), adjusted(r.n, p));
      return guess;
    }
    // With no period, a value of 2 or more becomes a number to move from zero. Anything smaller
    // ends the pass without trying later readings.
    if (r.n >= 2) {
      guess.measure = measureOf("moveNumber", "get", r.unit, "week", r.n);
      guess.measure.start = 0;
      return guess;
    }
    break;
  }
  // Bare numbers.
  for (const Reading& r : all) {
    // Bare numbers above 50 are skipped. `from`, unlike `after`, needs a period phrase at or after
    // the number, so "run 3 a week" qualifies but a phrase only before the number does not.
    if (!r.unit.empty() || !(r.n > 0) || r.n > 50) continue;
    const std::string p = phrases.from(r.index);
    if (p.empty()) continue;
    MeasureGuess guess;
    guess.measure = measureOf("howOften", "do", "times", measurePeriod(p), adjusted(r.n, p));
    return guess;
  }
  return std::nullopt;
}

// A soft guess rests on rhythm words alone. Weekly words give once a week; day, night, morning and
// evening words give 7 a week in the matching unit.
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

}  // namespace

std::optional<MeasureGuess> measureGuess(const std::string& text) {
  // The most exact readers go first, so "from 180 to 170" is read as a move before the number pass
  // could take 180 as an amount.
  for (auto step : {fromTo, feelingShare, limit, fromReadings, rhythmWords}) {
    if (auto guess = step(text)) return guess;
  }
  return std::nullopt;
}

}  // namespace tovrika::goals::reader
