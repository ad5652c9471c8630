/*
 * Turns a goal draft's first measure into the control for setting its target, and checks a
 * proposed number before it is kept. targetEditor picks the control by the measure's kind, while
 * checkTarget tries the number on a copy of the measure. Both phrase targets through
 * scoring::targetWords with the given end date.
 */
#include "start/target_editor.h"

#include <algorithm>
#include <cmath>

#include "scoring/target.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::start {
namespace {

constexpr double kMostOfAnything = 1000000;

// A count of days in a week cannot go past seven.
bool isDaysPerWeek(const plan::DraftMeasure& measure) {
  // The unit is trimmed and lowercased first, so " Days" on a weekly howOften measure still caps
  // the stepper at 7.
  if (measure.kind != "howOften" || measure.period != "week") return false;
  std::string unit = text::lower(text::trim(measure.unit));
  return unit == "days" || unit == "nights" || unit == "evenings" || unit == "mornings";
}

std::string unitWords(const plan::DraftMeasure& measure) {
  std::string unit = scoring::isDollarUnit(measure.unit) ? "dollars" : text::trim(measure.unit);
  // A moveNumber measure shows only its unit; others add the period, and an empty unit on a weekly
  // measure gives just "per week".
  if (measure.kind == "moveNumber") return unit;
  if (unit.empty()) return "per " + measure.period;
  return unit + " per " + measure.period;
}

std::string hint(const plan::DraftMeasure& measure, const std::string& endDate) {
  return measure.label + ": " + scoring::targetWords(measure, endDate);
}

}  // namespace

double targetStep(double target) {
  // Only the size counts, so -75 and 75 both step by 10; 250 steps by 25 and 15 by 1.
  double size = std::fabs(target);
  if (size >= 5000) return 500;
  if (size >= 1000) return 100;
  if (size >= 200) return 25;
  if (size >= 60) return 10;
  if (size >= 20) return 5;
  return 1;
}

TargetEditor targetEditor(const plan::GoalDraft& draft, const std::string& endDate) {
  TargetEditor editor;
  if (draft.measures.empty()) {
    editor.kind = "none";
    return editor;
  }
  const plan::DraftMeasure& measure = draft.measures.front();
  if (measure.kind == "doneOrNot") {
    editor.kind = "doneOrNot";
    editor.text = scoring::targetWords(measure, endDate) +
                  ". This goal is either done or not, so there is no number to set.";
    return editor;
  }
  editor.text = hint(measure, endDate);
  if (measure.kind == "howItFeels") {
    editor.kind = "faces";
    // Maps a 0 to 100 target to the nearest face: 70 gives floor(4.0) = 4, 100 gives 5, and 0
    // rounds to 0, then clamps to 1.
    editor.face = static_cast<int>(std::clamp(std::floor(measure.target / 20 + 0.5), 1.0, 5.0));
    return editor;
  }
  editor.kind = "stepper";
  editor.value = measure.target;
  editor.max = isDaysPerWeek(measure) ? 7 : kMostOfAnything;
  editor.step = targetStep(measure.target);
  editor.unit = unitWords(measure);
  return editor;
}

TargetCheck checkTarget(const plan::GoalDraft& draft, double target, const std::string& endDate) {
  if (draft.measures.empty()) return {false, "This goal has no measure to set a target for."};
  const plan::DraftMeasure& current = draft.measures.front();
  plan::DraftMeasure proposed = current;
  proposed.target = target;
  if (scoring::isTargetComplete(proposed)) return {true, hint(proposed, endDate)};
  // The reason depends on the measure's kind, while the quoted words describe the current target,
  // which the plan keeps.
  std::string reason = current.kind == "moveNumber"
                           ? "My target has to be different from where I am starting."
                           : "My target needs to be more than 0.";
  return {false, reason + " Your plan keeps \"" + scoring::targetWords(current, endDate) +
                     "\" until you choose another number."};
}

}  // namespace tovrika::start
