#pragma once

#include <optional>

#include "plan/records.h"

namespace tovrika::guidance {

// The rounding step for a target of about this size: 1 below 10, 5 below 100, 25 below
// 1,000, 250 below 10,000, else 500; half a unit for small amounts.
double targetStep(double value, bool halfSteps);

// An easier target for a "do" measure that slips: about three quarters of a count or an
// amount, one face lower on a rating, a little more room under a limit. None when there is
// no easier round number, or for kinds that have no target to ease.
std::optional<double> lowerTarget(const plan::DraftMeasure& measure);

}  // namespace tovrika::guidance
