#pragma once

#include <string>
#include <vector>

namespace tovrika::views::map {

// A node's box as the page measured it, relative to the board.
struct NodeBox {
  std::string id;
  double left = 0, top = 0, width = 0, height = 0;
};

struct ArrowPoint {
  double x = 0, y = 0;
};

// A cubic curve from the helping goal's box to the helped goal's box. `direction` says which
// edges it joins: "up", "down" or "side".
struct ArrowPath {
  std::string direction;
  ArrowPoint start, control1, control2, end;
  std::string d;  // the same curve as an SVG path
};

// Boxes that do not overlap vertically are joined edge to edge upward or downward, so an
// arrow between layers never cuts across a node beside it; boxes that share a row are joined
// from the facing sides.
ArrowPath arrowPath(const NodeBox& from, const NodeBox& to);

}  // namespace tovrika::views::map
