/*
 * Builds the Me Dos page in one call from the session's scoring and plan plus three page
 * arguments. meDosPage validates filter, show and the optional lingering rows before handing them
 * to meDosPageJson. A bad argument therefore returns an error without any page being built.
 */
#include "api/methods.h"
#include "plan/scorecards.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "support/args.h"
#include "views/medos/me_dos_page.h"

// The Me Dos page: its lists, chips and week board in one answer.
namespace tovrika::api {
namespace {

Result<std::vector<views::medos::Lingering>> lingeringArg(const Json& args) {
  std::vector<views::medos::Lingering> out;
  auto found = args.find("lingering");
  // A missing or null lingering argument gives an empty list rather than an error; any other
  // non-list is refused.
  if (found == args.end() || found->is_null()) return out;
  if (!found->is_array()) return Error{"The argument \"lingering\" must be a list."};
  for (const auto& given : *found) {
    if (!given.is_object()) return Error{"Each lingering row must be an object."};
    views::medos::Lingering row;
    ASSIGN_OR_RETURN(row.id, args::textArg(given, "id"));
    ASSIGN_OR_RETURN(row.index, args::wholeNumberArg(given, "index"));
    // Each index must be a whole number of 0 or more; the first bad row fails the whole list.
    if (row.index < 0) return Error{"The argument \"index\" must be 0 or more."};
    out.push_back(std::move(row));
  }
  return out;
}

Result<Json> meDosPage(const Json& args) {
  views::medos::MeDosPageArgs page;
  ASSIGN_OR_RETURN(page.filter, args::optionalTextArg(args, "filter"));
  // An absent or null filter means no filter; present text must pass isScorecardId.
  if (page.filter && !plan::isScorecardId(*page.filter)) {
    return Error{"The argument \"filter\" must be a scorecard id or null."};
  }
  ASSIGN_OR_RETURN(page.show, args::textArg(args, "show"));
  // show is required and must match one of the three words exactly, case included.
  if (page.show != "todo" && page.show != "done" && page.show != "week") {
    return Error{"The argument \"show\" must be \"todo\", \"done\" or \"week\"."};
  }
  ASSIGN_OR_RETURN(page.lingering, lingeringArg(args));
  return views::medos::meDosPageJson(scoring::sessionScoring(), plan::sessionPlan(), page);
}

}  // namespace

Status registerMeDosPageMethods(Registry& registry) {
  return registry.addAll({{"views.meDosPage", meDosPage}});
}

}  // namespace tovrika::api
