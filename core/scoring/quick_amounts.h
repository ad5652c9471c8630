#pragma once

#include <vector>

#include "plan/records.h"

namespace tovrika::scoring {

// Round x for an amount button: a quarter below 1, a half below 10, 5 below 100, 25 below
// 1000, else 250; halves go up.
double chipRound(double x);

// The amounts offered as one-tap buttons when checking in a how-much measure, smallest
// first: a quarter, a half and the whole target (hours a day from 4 up: one either side).
std::vector<double> quickAmounts(const plan::DraftMeasure& measure);

}  // namespace tovrika::scoring
