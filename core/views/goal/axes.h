#pragma once

#include <optional>
#include <vector>

// The value axes of the goal page's charts. Both kinds of axis run over four equal intervals
// of a "nice" step, so the five grid lines always read as round numbers.
namespace tovrika::views::goal {

struct Axis {
  double min = 0;
  double max = 1;
  bool operator==(const Axis&) const = default;
};

// s × 10^t for t from -2 to 8 and s in 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, increasing, each rounded
// to six significant digits; with `wholeOnly`, only the whole ones.
const std::vector<double>& niceSteps(bool wholeOnly);

// The nearest number with six significant digits: what a step or an axis end prints as.
double roundSignificant(double value);

// Counts and amounts start at 0 and reach a little above the highest value (1.1 times it).
// `whole` keeps to whole steps: a small weekly target of whole days or times.
Axis countsAxis(const std::vector<double>& values, bool whole);

// A number that moves sits between its lowest and highest value with some room on both
// sides; whole steps when every value is whole. The values are all finite.
Axis movingAxis(const std::vector<double>& values);

}  // namespace tovrika::views::goal
