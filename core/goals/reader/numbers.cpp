#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "goals/reader/amounts.h"

// Targets rounded to numbers a person would choose, and numbers written as the page writes
// them.
namespace tovrika::goals::reader {

std::string numberText(double x) {
  if (!std::isfinite(x)) return x > 0 ? "Infinity" : x < 0 ? "-Infinity" : "NaN";
  char buffer[64];
  if (std::floor(x) == x && std::fabs(x) < 1e21) {
    std::snprintf(buffer, sizeof buffer, "%.0f", x);
    return buffer;
  }
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, x);
    if (std::strtod(buffer, nullptr) == x) break;
  }
  return buffer;
}

double multiplied(double x, double factor) {
  // A double holds 15 significant decimal digits exactly; rounding the product to them
  // removes the error that multiplying a decimal fraction leaves (1.1 × 60 is
  // 66.00000000000001), and no number a person writes has more digits than that.
  const double product = x * factor;
  if (!std::isfinite(product)) return product;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", product);
  return std::strtod(buffer, nullptr);
}

double targetRounding(double x) {
  if (x <= 0) return 0;
  if (x < 1) return std::max(0.25, std::floor(x * 4 + 0.5) / 4);
  if (x < 10) return std::floor(x + 0.5);
  if (x < 100) return std::floor(x / 5 + 0.5) * 5;
  if (x < 1000) return std::floor(x / 25 + 0.5) * 25;
  return std::floor(x / 100 + 0.5) * 100;
}

double monthToWeek(double x) {
  return std::max(1.0, targetRounding(x / 4));
}

}  // namespace tovrika::goals::reader
