#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plan/records.h"

// The measure form's working copy: every number kept as the text the person typed, so a
// half-typed "1." stays on screen, and the rules that turn it into a measure record. The goal
// builder edits several at once; the goal page's measure dialog edits one.
namespace tovrika::goals::builder {

struct FormValue {
  std::string key;  // "mf" and a running counter: the row's identity in a list of forms
  std::string kind = "howOften", role = "do";
  std::string label, unit, period = "week", target, start;
  bool operator==(const FormValue&) const = default;
};

// The problem of each field, when it has one; all empty when the form value is complete.
struct FormProblems {
  std::optional<std::string> label, unit, target, start;
  int count() const;
  bool empty() const { return count() == 0; }
};

// What a kind starts with, and the example its fields show as placeholders.
struct KindDefaults {
  std::string_view kind, unit, period, target, start;
};
struct KindExample {
  std::string_view kind, label, unit, target, start;
};
const KindDefaults* kindDefaults(std::string_view kind);
const KindExample* kindExample(std::string_view kind);

// A key no other form value of this run has.
std::string nextFormKey();

FormValue newFormValue(std::string_view kind = "howOften", std::string_view role = "do");
FormValue formValueOf(const plan::DraftMeasure& measure);
FormValue changeKind(const FormValue& value, std::string_view kind);

// "$1,500" and "1 500" read 1500; anything else that is not a plain finite decimal reads
// as nothing, so "1.5k" or "1e400" is a problem to show, never a number to store.
std::optional<double> parseFormNumber(std::string_view text);

// The measure record without its ids. A target that reads as nothing becomes not-a-number,
// which fails every check, so such a form can never be saved.
plan::DraftMeasure measureOf(const FormValue& value);

FormProblems formProblems(const FormValue& value);

// The problems that block a save: one for a missing name, one for a list without a "do"
// measure, and one per field of every measure that has a problem.
int problemCount(bool nameMissing, bool listProblem, int measureProblemFields);

}  // namespace tovrika::goals::builder
