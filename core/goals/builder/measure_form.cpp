/*
 * Keeps a measure's fields as typed text and turns them into a plan measure record. A new form
 * value starts from its kind's default row, and changing kind swaps in the new kind's defaults
 * while keeping a typed unit that still fits. parseFormNumber is the one reader of typed numbers.
 * measureOf uses it to build the record, and formProblems uses it, together with measureOf and the
 * scoring side's completeness rule, to say field by field what still blocks a save.
 */
#include "goals/builder/measure_form.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "goals/reader/amounts.h"
#include "scoring/target.h"
#include "support/text.h"

namespace tovrika::goals::builder {
namespace {

// Each row gives kind, unit, period, target and start. The first row, "howOften", is also what
// newFormValue falls back to for a kind it does not know, so it must stay first.
constexpr std::array<KindDefaults, 6> kKindDefaults = {{
    {"howOften", "days", "week", "", ""},
    {"howMuch", "", "day", "", ""},
    {"stayUnder", "", "week", "", ""},
    {"moveNumber", "", "week", "", ""},
    {"howItFeels", "rating", "week", "80", ""},
    {"doneOrNot", "done", "week", "1", ""},
}};

// Each row gives kind, label, unit, target and start; only the two kinds that take a start show
// one.
constexpr std::array<KindExample, 6> kKindExamples = {{
    {"howOften", "Days I exercised", "days", "4", ""},
    {"howMuch", "Steps per day", "steps", "7000", ""},
    {"stayUnder", "Drinks this week", "drinks", "4", "6"},
    {"moveNumber", "Resting heart rate", "bpm", "64", "72"},
    {"howItFeels", "How rested I feel", "rating", "80", ""},
    {"doneOrNot", "Exam passed", "done", "1", ""},
}};

// These are the six bytes that count as white space in the C locale, checked directly so that no
// locale setting can change the answer.
bool isAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The spaces people paste inside numbers ("1 500" from a bank statement): no-break, narrow
// no-break, thin and figure spaces, besides the ASCII ones.
std::size_t wideSpaceLength(std::string_view text, std::size_t at) {
  // Each entry is a whole multi-byte sequence, and the function returns its byte length when one
  // starts at at, else 0. substr stops at the end of the text, so a sequence cut short never
  // matches.
  static constexpr std::array<std::string_view, 4> kSpaces = {"\xC2\xA0", "\xE2\x80\xAF",
                                                              "\xE2\x80\x89", "\xE2\x80\x87"};
  for (std::string_view space : kSpaces) {
    if (text.substr(at, space.size()) == space) return space.size();
  }
  return 0;
}

// A sign, digits with at most one point, and an exponent: what a person types as a number.
bool isPlainDecimal(std::string_view text) {
  // Accepts the part of strtod's grammar a person would type. "1.", ".5" and "2e3" pass. "." has
  // no digits, "1.2.3" stops at its second point and "1.5k" at its k, so both fail, and hex, inf
  // and nan never get past the first loop.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i == text.size()) return true;
  if (text[i] != 'e' && text[i] != 'E') return false;
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // An exponent mark with nothing after it, or only a sign, as in "3e" or "3e-", is not a number.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// An absent or non-finite number shows as an empty field, so a not-a-number target from measureOf
// comes back as nothing to edit rather than as text.
std::string numberTextOf(const std::optional<double>& number) {
  if (!number || !std::isfinite(*number)) return "";
  return reader::numberText(*number);
}

bool isWeekOfDaysUnit(std::string_view unit) {
  // The unit is trimmed and lowered first, so "Days " and "NIGHTS" both count as units a week
  // holds seven of.
  const std::string word = text::lower(text::trim(unit));
  return word == "days" || word == "nights" || word == "mornings" || word == "evenings";
}

// The first message a field gets is kept; later checks on the same field add nothing.
void setOnce(std::optional<std::string>& field, std::string message) {
  if (!field) field = std::move(message);
}

}  // namespace

// One for each field that holds a message, so the count runs from 0 to 4.
int FormProblems::count() const {
  return (label ? 1 : 0) + (unit ? 1 : 0) + (target ? 1 : 0) + (start ? 1 : 0);
}

// A linear search. An unknown kind gives nullptr, which newFormValue replaces with the first row
// and changeKind treats as no change.
const KindDefaults* kindDefaults(std::string_view kind) {
  for (const KindDefaults& entry : kKindDefaults) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

const KindExample* kindExample(std::string_view kind) {
  for (const KindExample& entry : kKindExamples) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

// The counter is shared by the whole process and is incremented before use, so the first key is
// "mf1" and no two calls in one run return the same key.
std::string nextFormKey() {
  static unsigned long long counter = 0;
  return "mf" + std::to_string(++counter);
}

FormValue newFormValue(std::string_view kind, std::string_view role) {
  const KindDefaults* defaults = kindDefaults(kind);
  // An unknown kind becomes "howOften" with that row's defaults, and any role other than "get"
  // becomes "do".
  if (defaults == nullptr) defaults = &kKindDefaults[0];
  FormValue value;
  value.key = nextFormKey();
  value.kind = std::string(defaults->kind);
  value.role = role == "get" ? "get" : "do";
  value.unit = std::string(defaults->unit);
  value.period = std::string(defaults->period);
  value.target = std::string(defaults->target);
  value.start = std::string(defaults->start);
  return value;
}

// Kind and role are copied as stored, without checks. Each call makes a new key, so opening the
// same measure twice gives two rows with different identities.
FormValue formValueOf(const plan::DraftMeasure& measure) {
  FormValue value;
  value.key = nextFormKey();
  value.kind = measure.kind;
  value.role = measure.role;
  value.label = measure.label;
  value.unit = measure.unit;
  value.period = measure.period;
  value.target = numberTextOf(measure.target);
  value.start = numberTextOf(measure.start);
  return value;
}

FormValue changeKind(const FormValue& value, std::string_view kind) {
  const KindDefaults* to = kindDefaults(kind);
  // The same kind, or an unknown new kind, returns the value untouched, key included.
  if (value.kind == kind || to == nullptr) return value;
  const KindDefaults* from = kindDefaults(value.kind);
  const std::string typedUnit = text::trim(value.unit);
  // A typed unit survives the switch only when it is not just the old kind's default and the new
  // kind does not fix its own unit. For example, howMuch with "steps" switched to stayUnder keeps
  // "steps", while howOften with its default "days" switched to howMuch takes howMuch's empty
  // unit.
  const bool keepUnit = !typedUnit.empty() && (from == nullptr || typedUnit != from->unit) &&
                        typedUnit != "rating" && typedUnit != "done" && kind != "howItFeels" &&
                        kind != "doneOrNot";
  // Key, role and label carry over. Period, target and start always reset to the new kind's
  // defaults, so a typed target is dropped.
  FormValue changed = value;
  changed.kind = std::string(to->kind);
  changed.unit = keepUnit ? value.unit : std::string(to->unit);
  changed.period = std::string(to->period);
  changed.target = std::string(to->target);
  changed.start = std::string(to->start);
  return changed;
}

std::optional<double> parseFormNumber(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  // Dollar signs, commas and spaces are dropped wherever they appear, not only between thousands,
  // so a comma is never read as a decimal point; "$1,500" and "1 500" both become "1500" before
  // the grammar check.
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '$' || c == ',' || isAsciiSpace(c)) {
      ++i;
    } else if (std::size_t wide = wideSpaceLength(text, i); wide > 0) {
      i += wide;
    } else {
      kept.push_back(c);
      ++i;
    }
  }
  if (!isPlainDecimal(kept)) return std::nullopt;
  // The grammar check has already passed, so strtod reads all of kept. A value too large for a
  // double, such as "1e400", comes back infinite and is refused.
  const double number = std::strtod(kept.c_str(), nullptr);
  if (!std::isfinite(number)) return std::nullopt;
  return number == 0 ? 0.0 : number;  // "-0" is zero, never a negative zero in the plan
}

plan::DraftMeasure measureOf(const FormValue& value) {
  plan::DraftMeasure measure;
  measure.kind = value.kind;
  measure.role = value.role;
  measure.label = text::trim(value.label);
  // These two kinds fix their unit whatever the field holds.
  if (value.kind == "howItFeels") {
    measure.unit = "rating";
  } else if (value.kind == "doneOrNot") {
    measure.unit = "done";
  } else {
    measure.unit = text::trim(value.unit);
  }
  // moveNumber and doneOrNot are always weekly. The other kinds are weekly unless the period is
  // exactly "day", so an empty or unexpected period reads as a week.
  const bool weekly = value.kind == "moveNumber" || value.kind == "doneOrNot";
  measure.period = weekly || value.period != "day" ? "week" : "day";
  const std::optional<double> target = parseFormNumber(value.target);
  // doneOrNot always targets 1, whatever text was typed.
  if (value.kind == "doneOrNot") {
    measure.target = 1;
  } else {
    measure.target = target.value_or(std::nan(""));
  }
  // A start is read only for moveNumber and for a stayUnder limit of exactly 0, and other kinds
  // keep the record's default start even when the field has text. A start that does not parse
  // stays empty.
  const bool takesStart =
      value.kind == "moveNumber" || (value.kind == "stayUnder" && target && *target == 0);
  if (takesStart) measure.start = parseFormNumber(value.start);
  return measure;
}

FormProblems formProblems(const FormValue& value) {
  FormProblems problems;
  const std::string& kind = value.kind;
  // doneOrNot gets its own wording, because its label names an outcome rather than a count.
  if (text::trim(value.label).empty()) {
    problems.label = kind == "doneOrNot" ? "Say what will be done, like \"Exam passed\"."
                                         : "Say what you will count, like \"Days I exercised\".";
  }
  const bool unitEmpty = text::trim(value.unit).empty();
  const bool targetTyped = !text::trim(value.target).empty();
  const std::optional<double> target = parseFormNumber(value.target);
  if (kind == "howOften" || kind == "howMuch") {
    if (unitEmpty) setOnce(problems.unit, "Add a unit, like days or minutes.");
    if (!target) {
      setOnce(problems.target,
              targetTyped ? "My target needs to be a number." : "Add a number for my target.");
    } else if (*target <= 0) {
      setOnce(problems.target, "My target needs to be more than zero.");
    } else if (kind == "howOften" && value.period == "week" && isWeekOfDaysUnit(value.unit) &&
               *target > 7) {
      // For example, howOften with period "week", unit "Days" and target 8 shows the seven-day
      // message, while the same target with unit "minutes" passes this check.
      setOnce(problems.target, "A week has seven days. Pick 7 or fewer.");
    }
  } else if (kind == "stayUnder") {
    if (unitEmpty) setOnce(problems.unit, "Add a unit, like drinks or dollars.");
    if (!target) {
      setOnce(problems.target,
              targetTyped ? "The limit needs to be a number." : "Add the most you want to allow.");
    } else if (*target < 0) {
      setOnce(problems.target, "The limit cannot be less than zero.");
    } else if (*target == 0) {
      // A limit of zero needs a positive current amount, which measureOf then stores as the start.
      const std::optional<double> start = parseFormNumber(value.start);
      if (!start || *start <= 0) {
        setOnce(problems.start, "For a limit of zero, add how many you have now.");
      }
    }
  } else if (kind == "moveNumber") {
    const std::optional<double> start = parseFormNumber(value.start);
    if (!start) {
      setOnce(problems.start, text::trim(value.start).empty() ? "Add where the number is now."
                                                              : "The start needs to be a number.");
    }
    if (!target) {
      setOnce(problems.target, targetTyped ? "My target needs to be a number."
                                           : "Add where you want the number to be.");
    } else if (start && *start == *target) {
      // A start equal to the target leaves nothing to move.
      setOnce(problems.target, "The start and my target are the same. Change one of them.");
    }
  } else if (kind == "howItFeels") {
    // Rating targets must lie between 20 and 100 inclusive, and a target that does not parse gets
    // the same message.
    if (!target || *target < 20 || *target > 100) {
      setOnce(problems.target, "Pick the face you are aiming for.");
    }
  }
  // The last check asks the scoring side about the built record, so anything it counts as
  // incomplete still blocks a save even when the per-kind checks pass. It runs only when target
  // and start have no problem yet, and label or unit problems do not stop it.
  if (!problems.target && !problems.start && !scoring::isTargetComplete(measureOf(value))) {
    problems.target = "This target is not complete yet.";
  }
  return problems;
}

// For example, a missing name, a list that has a "do" measure, and two measures with one and two
// problem fields give 1 + 0 + 3 = 4.
int problemCount(bool nameMissing, bool listProblem, int measureProblemFields) {
  return (nameMissing ? 1 : 0) + (listProblem ? 1 : 0) + measureProblemFields;
}

}  // namespace tovrika::goals::builder
