/*
 * Serves the strategy map through two methods. One hands back the whole page built from the
 * session's scoring and plan. The other turns box rectangles measured by the page, plus a list of
 * links, into arrow curves. mapArrows validates each box through mapBoxArg into a map keyed by id.
 * It then walks the links, skipping any it cannot or should not draw, and asks arrowPath for the
 * points and path text of each.
 */
#include <map>
#include <set>

#include "api/methods.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "support/args.h"
#include "views/map/arrows.h"
#include "views/map/map_page.h"

// The strategy map: its whole answer, and the curves between the boxes the page measured.
namespace tovrika::api {
namespace {

Result<Json> mapPage(const Json&) {
  return views::map::mapPageJson(scoring::sessionScoring(), plan::sessionPlan());
}

// Returns a pointer into args rather than a copy; it stays valid only while args does, which
// covers the one call of mapArrows.
Result<const Json*> mapListArg(const Json& args, const char* name) {
  auto found = args.find(name);
  if (found == args.end()) return Error{std::string("The argument \"") + name + "\" is missing."};
  if (!found->is_array())
    return Error{std::string("The argument \"") + name + "\" must be a list."};
  return &*found;
}

// Every field is required; the first missing or non-numeric one ends the whole request with its
// error.
Result<views::map::NodeBox> mapBoxArg(const Json& item) {
  if (!item.is_object()) return Error{"Each box must be an object."};
  views::map::NodeBox box;
  ASSIGN_OR_RETURN(box.id, args::textArg(item, "id"));
  ASSIGN_OR_RETURN(box.left, args::numberArg(item, "left"));
  ASSIGN_OR_RETURN(box.top, args::numberArg(item, "top"));
  ASSIGN_OR_RETURN(box.width, args::numberArg(item, "width"));
  ASSIGN_OR_RETURN(box.height, args::numberArg(item, "height"));
  // Zero width or height passes; only negative sizes are refused, and left and top may be any
  // number.
  if (box.width < 0 || box.height < 0) {
    return Error{"The box of \"" + box.id + "\" has a negative width or height."};
  }
  return box;
}

Json mapPointJson(const views::map::ArrowPoint& point) {
  return {{"x", point.x}, {"y", point.y}};
}

// A link whose goal has no box yet (not drawn, or not measured) has no arrow; the next
// measurement brings it.
Result<Json> mapArrows(const Json& args) {
  ASSIGN_OR_RETURN(const Json* boxList, mapListArg(args, "boxes"));
  ASSIGN_OR_RETURN(const Json* linkList, mapListArg(args, "links"));
  std::map<std::string, views::map::NodeBox> boxes;
  for (const auto& item : *boxList) {
    ASSIGN_OR_RETURN(views::map::NodeBox box, mapBoxArg(item));
    // The id is copied out before box is moved into the map; a later box with the same id replaces
    // the earlier one.
    const std::string id = box.id;
    boxes[id] = std::move(box);
  }
  Json out = Json::array();
  // Holds each ordered from/to pair already drawn, so a→b and b→a both get arrows but a second a→b
  // does not.
  std::set<std::pair<std::string, std::string>> drawn;
  for (const auto& link : *linkList) {
    // A bad link fails the whole request, discarding any arrows already built.
    if (!link.is_object()) return Error{"Each link must be an object."};
    ASSIGN_OR_RETURN(std::string from, args::textArg(link, "from"));
    ASSIGN_OR_RETURN(std::string to, args::textArg(link, "to"));
    auto a = boxes.find(from);
    auto b = boxes.find(to);
    // Skips self-links, links with an unmeasured end and repeats of a pair; the insert runs last,
    // so a skipped link never marks its pair as drawn.
    if (from == to || a == boxes.end() || b == boxes.end() || !drawn.insert({from, to}).second) {
      continue;
    }
    // Only the two positioned boxes go to arrowPath; from and to in the answer come from the link
    // itself.
    const views::map::ArrowPath path = views::map::arrowPath(a->second, b->second);
    out.push_back({{"from", from},
                   {"to", to},
                   {"direction", path.direction},
                   {"start", mapPointJson(path.start)},
                   {"control1", mapPointJson(path.control1)},
                   {"control2", mapPointJson(path.control2)},
                   {"end", mapPointJson(path.end)},
                   {"d", path.d}});
  }
  return out;
}

}  // namespace

Status registerMapMethods(Registry& registry) {
  return registry.addAll({{"views.mapPage", mapPage}, {"map.arrows", mapArrows}});
}

}  // namespace tovrika::api
