/*
 * Exposes the plan::dates helpers through the door. The templates oneDate and twoDates build
 * handlers that read dates by name and wrap the helper's return as JSON, so most entries take one
 * line. The other handlers read whole-number or reference-day arguments themselves.
 * dates.setTodayOverride changes the day that dates.today, refArg's default and every other caller
 * of todayDate use.
 */
#include "api/methods.h"
#include "plan/dates.h"
#include "support/args.h"

namespace tovrika::api {
using namespace tovrika::args;
namespace {

// The reference day defaults to today, as every dated wording does.
Result<std::string> refArg(const Json& args) {
  // Only a missing "ref" falls back to today; a "ref" that is present but null or not text goes on
  // to dateArg and its error.
  if (!args.contains("ref")) return dates::todayDate();
  return dateArg(args, "ref");
}

template <class F>
Method oneDate(F f) {
  // The helper f is copied into the returned handler, which reads its one date from the argument
  // "date".
  return [f](const Json& args) -> Result<Json> {
    ASSIGN_OR_RETURN(auto date, dateArg(args, "date"));
    return Json(f(date));
  };
}

template <class F>
Method twoDates(F f) {
  return [f](const Json& args) -> Result<Json> {
    ASSIGN_OR_RETURN(auto a, dateArg(args, "a"));
    ASSIGN_OR_RETURN(auto b, dateArg(args, "b"));
    return Json(f(a, b));
  };
}

}  // namespace

Status registerDateMethods(Registry& registry) {
  using Sv = std::string_view;
  return registry.addAll({
      {"dates.today", [](const Json&) -> Result<Json> { return Json(dates::todayDate()); }},
      {"dates.setTodayOverride",
       [](const Json& args) -> Result<Json> {
         // An explicit null clears the override. Any other value, including a missing "date", goes
         // through dateArg.
         if (args.contains("date") && args["date"].is_null()) {
           dates::setTodayOverride(std::nullopt);
           return Json(nullptr);
         }
         ASSIGN_OR_RETURN(auto date, dateArg(args, "date"));
         dates::setTodayOverride(date);
         return Json(nullptr);
       }},
      {"dates.addDays",
       [](const Json& args) -> Result<Json> {
         ASSIGN_OR_RETURN(auto date, dateArg(args, "date"));
         // "n" must be a whole number; its sign and size are left to addDays.
         ASSIGN_OR_RETURN(auto n, wholeNumberArg(args, "n"));
         return Json(dates::addDays(date, n));
       }},
      {"dates.daysBetween", twoDates([](Sv a, Sv b) { return dates::daysBetween(a, b); })},
      {"dates.datesFrom", twoDates([](Sv a, Sv b) { return dates::datesFrom(a, b); })},
      {"dates.weekStart", oneDate([](Sv d) { return dates::weekStart(d); })},
      {"dates.weekEnd", oneDate([](Sv d) { return dates::weekEnd(d); })},
      {"dates.shortDate", oneDate([](Sv d) { return dates::shortDate(d); })},
      {"dates.longDate", oneDate([](Sv d) { return dates::longDate(d); })},
      {"dates.weekdayName", oneDate([](Sv d) { return dates::weekdayName(d); })},
      {"dates.weekOfLabel", oneDate([](Sv d) { return dates::weekOfLabel(d); })},
      {"dates.pastWeekStarts",
       [](const Json& args) -> Result<Json> {
         ASSIGN_OR_RETURN(auto n, wholeNumberArg(args, "n"));
         // The bound is checked on the long long before the cast to int. For example, 5201 is
         // refused here rather than being truncated.
         if (n < 0 || n > 5200) {
           return Error{"The argument \"n\" must be between 0 and 5200."};
         }
         // The reference day is read after "n" is checked, so a bad "n" is the error reported when
         // both are wrong.
         ASSIGN_OR_RETURN(auto ref, refArg(args));
         return Json(dates::pastWeekStarts(static_cast<int>(n), ref));
       }},
      {"dates.relativeDay",
       [](const Json& args) -> Result<Json> {
         ASSIGN_OR_RETURN(auto date, dateArg(args, "date"));
         ASSIGN_OR_RETURN(auto ref, refArg(args));
         return Json(dates::relativeDay(date, ref));
       }},
  });
}

}  // namespace tovrika::api
