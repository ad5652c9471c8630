/*
 * Scores a goal card against the five SMART letters and writes, for each one, the sentence shown
 * beside it. Each letter reads the card on its own. The measure letters read typed numbers through
 * parseFormNumber, and the Achievable letter reuses listProblem, so the letters agree with what
 * the form reports. smartCheck puts the letters in S, M, A, R, T order, counts the met ones as the
 * score and picks the summary from that count, while the end date is passed in by the caller
 * rather than worked out here.
 */
#include "goals/builder/smart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "goals/reader/letters.h"
#include "plan/dates.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::goals::builder {
namespace {

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Only lower-case ASCII letters, digits and underscore pass. Callers pass lowered words, and a
// word with any other byte, such as an accented letter, fails.
bool isWordCharacters(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// "I" stays a capital; any other first letter is lowered to run on after a colon.
std::string runOn(const std::string& want) {
  const std::string first = text::firstWord(want);
  if (first == "I" || first.rfind("I'", 0) == 0 || first.rfind("I\xE2\x80\x99", 0) == 0) {
    return want;
  }
  return reader::letters::firstLowered(want);
}

std::string perWords(const FormValue& value) {
  return value.period == "day" ? "a day" : "a week";
}

std::string withUnit(std::string n, const std::string& unit) {
  return unit.empty() ? n : n + " " + unit;
}

// Turns a parsed target into the words that follow the measure's label. For example, howOften with
// target 3, no unit and period "week" gives "3 times a week", and moveNumber with start "72",
// target 64 and unit "bpm" gives "from 72 to 64 bpm". A moveNumber start that does not parse reads
// as 0, and an unknown kind gets just the number and unit.
std::string targetPhrase(const FormValue& value, double target) {
  const std::string n = scoring::formatNumber(target);
  const std::string unit = text::trim(value.unit);
  const std::string& kind = value.kind;
  if (kind == "howOften") return withUnit(n, unit.empty() ? "times" : unit) + " " + perWords(value);
  if (kind == "howMuch") return withUnit(n, unit) + " " + perWords(value);
  if (kind == "stayUnder") return "no more than " + withUnit(n, unit) + " " + perWords(value);
  if (kind == "moveNumber") {
    if (text::trim(value.start).empty()) return "to " + withUnit(n, unit);
    const double start = parseFormNumber(value.start).value_or(0);
    return "from " + scoring::formatNumber(start) + " to " + withUnit(n, unit);
  }
  if (kind == "howItFeels") return "a rating of " + n + " or better";
  if (kind == "doneOrNot") return "done by the end date";
  return withUnit(n, unit);
}

// A measure is usable when it has a label, a target that parses, and a unit unless its kind fixes
// its own; both Measurable and Achievable rely on this test.
bool isUsable(const FormValue& value) {
  if (text::trim(value.label).empty() || !parseFormNumber(value.target)) return false;
  return value.kind == "howItFeels" || value.kind == "doneOrNot" || !text::trim(value.unit).empty();
}

// A target that does not parse gives no trouble and is left to the other letters. For howOften, a
// unit starting with "day" caps the target at 1 a day or 7 a week: target 8, unit "days" and
// period "week" give "8 days a week is more than there are. Bring the target down to 7 or fewer."
std::optional<std::string> targetTrouble(const FormValue& value) {
  const std::optional<double> target = parseFormNumber(value.target);
  if (!target) return std::nullopt;
  const std::string& kind = value.kind;
  if (kind == "howOften") {
    const double limit = value.period == "day" ? 1 : 7;
    if (text::lower(text::trim(value.unit)).rfind("day", 0) == 0 && *target > limit) {
      return scoring::formatNumber(*target) + " days " + perWords(value) +
             " is more than there are. Bring the target down to " + scoring::formatNumber(limit) +
             " or fewer.";
    }
    if (*target <= 0) return "A target of 0 means never. Aim for at least 1.";
  }
  if (kind == "howItFeels" && (*target < 20 || *target > 100)) {
    return "A rating target sits between 20 and 100.";
  }
  if ((kind == "howMuch" || kind == "stayUnder") && *target < 0) {
    return "A target below 0 cannot be met. Make it 0 or more.";
  }
  return std::nullopt;
}

SmartLetter specific(const GoalCard& card) {
  SmartLetter letter{"S", "Specific", false, ""};
  const std::string name = text::trim(card.name);
  const std::string want = text::trim(card.want);
  const int nameWords = wordCount(name), wantWords = wordCount(want);
  if (name.empty()) {
    letter.text = "Give it a name that says what you will do.";
  } else if (wantWords < 3 && isFeelingOnlyName(name)) {
    letter.text = inQuotes(name) +
                  " says how you want to feel. Say what you will do to get there, under What I "
                  "want to do.";
  } else if (nameWords >= 2 || wantWords >= 3) {
    letter.met = true;
    letter.text = inQuotes(name) + (want.empty() ? "." : ": " + runOn(want));
  } else {
    letter.text = "Add a few words under What I want to do, so the goal says what you will do.";
  }
  return letter;
}

SmartLetter measurable(const GoalCard& card) {
  SmartLetter letter{"M", "Measurable", false, ""};
  // The first usable measure in card order is the one quoted. The dereference holds because
  // isUsable has already checked that the target parses.
  for (const FormValue& value : card.measures) {
    if (!isUsable(value)) continue;
    letter.met = true;
    letter.text =
        text::trim(value.label) + ": " + targetPhrase(value, *parseFormNumber(value.target)) + ".";
    return letter;
  }
  letter.text = "Add a way to know: a number to count and a target to aim for.";
  return letter;
}

SmartLetter achievable(const GoalCard& card) {
  SmartLetter letter{"A", "Achievable", false, ""};
  const bool usable = std::any_of(card.measures.begin(), card.measures.end(), isUsable);
  std::optional<std::string> trouble;
  // The first measure in card order that has trouble supplies the message. Measures that are not
  // usable count too, since targetTrouble needs only a number.
  for (const FormValue& value : card.measures) {
    trouble = targetTrouble(value);
    if (trouble) break;
  }
  const bool hasDo = !listProblem(card);
  if (!usable) {
    letter.text = "Once there is a target, this checks that it fits the week.";
  } else if (trouble) {
    letter.text = *trouble;
  } else if (!hasDo) {
    letter.text =
        "Add a What I do measure: effort you control each week, so the result has something to "
        "follow.";
  } else {
    letter.met = true;
    // Goals shorter than four weeks get the advice for short goals.
    letter.text = card.weeks < 4
                      ? "The target fits the week. A short goal: judge it after a few check-ins, "
                        "not one."
                      : "The target fits the week, and there is effort you control.";
  }
  return letter;
}

SmartLetter relevant(const GoalCard& card) {
  SmartLetter letter{"R", "Relevant", false, ""};
  const std::string why = text::trim(card.why);
  const bool longWhy = wordCount(why) >= 3;
  // Met needs both a why of three or more words and an area. A long why with no area is shown but
  // not met.
  letter.met = longWhy && !text::trim(card.area).empty();
  if (longWhy) {
    letter.text = "Your why: " + why;
  } else if (!text::trim(card.area).empty()) {
    letter.text = "It lives under " + card.area +
                  ". Add your why, so the goal has a reason that comes back when it slips.";
  } else {
    letter.text = "Pick an area and add your why.";
  }
  return letter;
}

SmartLetter timeBound(const GoalCard& card, std::string_view endDate) {
  // Met whenever weeks is positive. The end date passed in is only formatted, never checked
  // against weeks.
  SmartLetter letter{"T", "Time-bound", card.weeks > 0, ""};
  if (letter.met) {
    std::string rhythm(rhythmLabel(card.rhythm));
    // Adding 32 turns a leading ASCII capital into its lower-case letter, so the label reads
    // mid-sentence; any other first byte is left as it is.
    if (!rhythm.empty() && rhythm[0] >= 'A' && rhythm[0] <= 'Z') {
      rhythm[0] = static_cast<char>(rhythm[0] + 32);
    }
    letter.text = "Ends " + dates::shortDate(endDate) + ", with check-ins " + rhythm + ".";
  } else {
    letter.text = "Pick how long you are giving it.";
  }
  return letter;
}

// Scores of 2 and 3 share the count wording, and 0 and 1 share the opening prompt.
std::string summaryOf(int score) {
  if (score == 5) return "A SMART goal. Save it.";
  if (score == 4) return "Nearly there: one letter to go.";
  if (score >= 2) return std::to_string(score) + " of 5 so far. Keep going.";
  return "Fill in the card and the letters light up as you go.";
}

}  // namespace

bool isFeelingOnlyName(std::string_view name) {
  // The name is trimmed and lowered first. A two-word name needs one of the listed feeling words
  // after the verb, and a three-word name needs "more" and then any one plain word, so "stay more
  // calm" matches and "feel more at peace" does not.
  const std::vector<std::string> words = wordsOf(text::lower(text::trim(name)));
  if (words.size() < 2 || !isOneOf(words[0], {"be", "get", "feel", "become", "stay"})) {
    return false;
  }
  if (words.size() == 2) {
    return isOneOf(words[1],
                   {"happier", "happy", "healthier", "healthy", "better", "fitter", "fit", "calmer",
                    "calm", "richer", "rich", "wiser", "wise", "stronger", "strong"});
  }
  return words.size() == 3 && words[1] == "more" && isWordCharacters(words[2]);
}

SmartCheck smartCheck(const GoalCard& card, std::string_view endDate) {
  SmartCheck check;
  check.letters = {specific(card), measurable(card), achievable(card), relevant(card),
                   timeBound(card, endDate)};
  // The score is the number of met letters, from 0 to 5.
  check.score = static_cast<int>(std::count_if(check.letters.begin(), check.letters.end(),
                                               [](const SmartLetter& l) { return l.met; }));
  check.summary = summaryOf(check.score);
  return check;
}

}  // namespace tovrika::goals::builder
