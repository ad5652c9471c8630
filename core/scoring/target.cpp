#include "scoring/target.h"

#include <cmath>

namespace tovrika::scoring {

bool isTargetComplete(const plan::DraftMeasure& measure) {
  const double target = measure.target;
  if (!std::isfinite(target)) return false;
  const std::string& kind = measure.kind;
  if (kind == "moveNumber") {
    return measure.start && std::isfinite(*measure.start) && *measure.start != target;
  }
  if (kind == "stayUnder") {
    return target > 0 || (target == 0 && measure.start && *measure.start > 0);
  }
  if (kind == "doneOrNot") return true;
  if (kind == "howOften") return target >= 1 && std::floor(target) == target;
  if (kind == "howItFeels") return target >= 20 && target <= 100;
  if (kind == "howMuch") return target >= 0.1;
  return false;  // a kind this version does not know has no rule to score it by
}

}  // namespace tovrika::scoring
