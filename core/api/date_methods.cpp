#include "api/methods.h"
#include "plan/dates.h"
#include "support/args.h"

namespace tovrika::api {
using namespace tovrika::args;
namespace {

// The reference day defaults to today, as every dated wording does.
Result<std::string> refArg(const Json& args) {
  if (!args.contains("ref")) return dates::todayDate();
  return dateArg(args, "ref");
}

template <class F>
Method oneDate(F f) {
  return [f](const Json& args) -> Result<Json> {
    auto date = dateArg(args, "date");
    if (!date.ok()) return Error{date.error()};
    return Json(f(date.value()));
  };
}

template <class F>
Method twoDates(F f) {
  return [f](const Json& args) -> Result<Json> {
    auto a = dateArg(args, "a");
    if (!a.ok()) return Error{a.error()};
    auto b = dateArg(args, "b");
    if (!b.ok()) return Error{b.error()};
    return Json(f(a.value(), b.value()));
  };
}

}  // namespace

Status registerDateMethods(Registry& registry) {
  using Sv = std::string_view;
  return registry.addAll({
      {"dates.today", [](const Json&) -> Result<Json> { return Json(dates::todayDate()); }},
      {"dates.setTodayOverride",
       [](const Json& args) -> Result<Json> {
         if (args.contains("date") && args["date"].is_null()) {
           dates::setTodayOverride(std::nullopt);
           return Json(nullptr);
         }
         auto date = dateArg(args, "date");
         if (!date.ok()) return Error{date.error()};
         dates::setTodayOverride(date.value());
         return Json(nullptr);
       }},
      {"dates.addDays",
       [](const Json& args) -> Result<Json> {
         auto date = dateArg(args, "date");
         if (!date.ok()) return Error{date.error()};
         auto n = wholeNumberArg(args, "n");
         if (!n.ok()) return Error{n.error()};
         return Json(dates::addDays(date.value(), n.value()));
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
         auto n = wholeNumberArg(args, "n");
         if (!n.ok()) return Error{n.error()};
         if (n.value() < 0 || n.value() > 5200) {
           return Error{"The argument \"n\" must be between 0 and 5200."};
         }
         auto ref = refArg(args);
         if (!ref.ok()) return Error{ref.error()};
         return Json(dates::pastWeekStarts(static_cast<int>(n.value()), ref.value()));
       }},
      {"dates.relativeDay",
       [](const Json& args) -> Result<Json> {
         auto date = dateArg(args, "date");
         if (!date.ok()) return Error{date.error()};
         auto ref = refArg(args);
         if (!ref.ok()) return Error{ref.error()};
         return Json(dates::relativeDay(date.value(), ref.value()));
       }},
  });
}

}  // namespace tovrika::api
