/*
 * Computes the cubic curve for an arrow between two measured node boxes and writes it as an SVG
 * path. arrowPath compares the boxes' vertical extents to decide whether to join them top to
 * bottom or side to side. It then sets the control points along the leaving and arriving direction
 * and formats each point through arrowNumber.
 */
#include "views/map/arrows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tovrika::views::map {
namespace {

// The least a control point stands off its end, so short gaps still bend visibly.
constexpr double kArrowLeastOffset = 24;

// Two decimals at most, without trailing zeros: paths stay short and compare as text.
std::string arrowNumber(double n) {
  // Example: 3.1 prints as "3.1" and 5 prints as "5", since "%.2f" always writes a point and the
  // trailing zeros and point are stripped.
  double rounded = std::round(n * 100) / 100;
  // A tiny negative such as -0.001 rounds to -0, which would print as "-0". Assigning 0 turns it
  // into positive zero.
  if (rounded == 0) rounded = 0;  // no "-0"
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string arrowPointText(const ArrowPoint& p) {
  return arrowNumber(p.x) + " " + arrowNumber(p.y);
}

}  // namespace

ArrowPath arrowPath(const NodeBox& from, const NodeBox& to) {
  const double fromBottom = from.top + from.height;
  const double toBottom = to.top + to.height;
  const double fromMiddleX = from.left + from.width / 2;
  const double toMiddleX = to.left + to.width / 2;
  ArrowPath path;
  if (toBottom <= from.top) {
    // The target box lies wholly above. The bend is half the gap but at least 24, so a gap of 100
    // bends by 50 and a gap of 20 bends by 24.
    const double bend = std::max(kArrowLeastOffset, (from.top - toBottom) / 2);
    path.direction = "up";
    path.start = {fromMiddleX, from.top};
    path.end = {toMiddleX, toBottom};
    path.control1 = {path.start.x, path.start.y - bend};
    path.control2 = {path.end.x, path.end.y + bend};
  } else if (to.top >= fromBottom) {
    const double bend = std::max(kArrowLeastOffset, (to.top - fromBottom) / 2);
    path.direction = "down";
    path.start = {fromMiddleX, fromBottom};
    path.end = {toMiddleX, to.top};
    path.control1 = {path.start.x, path.start.y + bend};
    path.control2 = {path.end.x, path.end.y - bend};
  } else {
    // The boxes overlap vertically, so they are joined at the facing sides at their vertical
    // middles. When the middles line up exactly, the arrow goes leftward.
    const bool rightward = fromMiddleX < toMiddleX;
    path.direction = "side";
    path.start = {rightward ? from.left + from.width : from.left, from.top + from.height / 2};
    path.end = {rightward ? to.left : to.left + to.width, to.top + to.height / 2};
    // The horizontal reach is a third of the gap between ends, at least 24, so a 90-wide gap
    // reaches 30.
    const double reach = std::max(kArrowLeastOffset, std::fabs(path.end.x - path.start.x) / 3);
    const double sign = rightward ? 1 : -1;
    path.control1 = {path.start.x + sign * reach, path.start.y};
    path.control2 = {path.end.x - sign * reach, path.end.y};
  }
  // Written as "M start C control1, control2, end", with each point as "x y".
  path.d = "M" + arrowPointText(path.start) + " C" + arrowPointText(path.control1) + ", " +
           arrowPointText(path.control2) + ", " + arrowPointText(path.end);
  return path;
}

}  // namespace tovrika::views::map
