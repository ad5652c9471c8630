#pragma once

#include <optional>
#include <string>

#include "plan/records.h"

// Setting a borrowed goal's target before it joins the plan: which control suits its first
// measure, how far and by how much a number may go, and whether a new target can be kept.
namespace tovrika::start {

struct TargetEditor {
  // "none" (no measure), "doneOrNot" (a sentence, no number), "faces" (how it feels, 1 to 5)
  // or "stepper".
  std::string kind;
  std::string text;  // doneOrNot: the sentence; otherwise the hint "{label}: {target words}"
  int face = 0;      // faces: the face the target shows
  double value = 0, max = 0, step = 1;  // stepper
  std::string unit;                     // stepper: the words beside the number
};

TargetEditor targetEditor(const plan::GoalDraft& draft, const std::string& endDate);

// A stepper's step for the number it shows: bigger numbers move in bigger steps.
double targetStep(double target);

// Whether the first measure can take the new target. When it cannot, `message` is the alert
// that says why and which target the plan keeps; when it can, the hint for the new one.
struct TargetCheck {
  bool ok = false;
  std::string message;
};
TargetCheck checkTarget(const plan::GoalDraft& draft, double target, const std::string& endDate);

}  // namespace tovrika::start
