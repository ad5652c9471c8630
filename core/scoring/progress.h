#pragma once

#include "plan/records.h"

namespace tovrika::scoring {

// How far one value goes toward the measure's target, 0..100. Total: an incomplete target
// still gets a number, and no rule divides by zero.
double measureProgress(const plan::DraftMeasure& measure, double value);

}  // namespace tovrika::scoring
