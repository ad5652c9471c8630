#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "api/door.h"
#include "plan/plan.h"

namespace tovrika::api {
namespace {

using Json = nlohmann::json;

Json answerOf(std::string_view method, const Json& args) {
  return Json::parse(call(method, args.dump()));
}

// Noon UTC, so the day is the same in every zone the tests run in.
constexpr double kMarch4Noon = 1741089600000.0;

Json planWith(const std::function<void(plan::Plan&)>& change) {
  plan::Plan made = plan::newPlan();
  made.updatedAt = kMarch4Noon;
  change(made);
  return plan::toJson(made);
}

TEST(PlanSummary, WhoseItIsHowMuchItHoldsAndWhenItChanged) {
  struct Row {
    int line;
    Json plan;
    Json summary;
  };
  const Row rows[] = {
      {__LINE__,
       planWith([](plan::Plan&) {}),
       {{"nameLine", "Nothing in it yet"},
        {"counts", "0 goals, 0 check-ins, 0 journal entries"},
        {"lastChanged", "Last changed March 4, 2025"},
        {"nothing", true}}},
      {__LINE__,
       planWith([](plan::Plan& p) {
         p.profile.name = "  Dana ";
         p.journal.resize(1);
         p.checkIns.resize(1204);
       }),
       {{"nameLine", "Dana"},
        {"counts", "0 goals, 1,204 check-ins, 1 journal entry"},
        {"lastChanged", "Last changed March 4, 2025"},
        {"nothing", false}}},
      {__LINE__,
       planWith([](plan::Plan& p) { p.goals.resize(1); }),
       {{"nameLine", "No name yet"},
        {"counts", "1 goal, 0 check-ins, 0 journal entries"},
        {"lastChanged", "Last changed March 4, 2025"},
        {"nothing", false}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(answerOf("views.planSummary", {{"plan", row.plan}}),
              (Json{{"ok", true}, {"value", row.summary}}));
  }
  EXPECT_EQ(answerOf("views.planSummary", {{"plan", {{"goals", 3}}}})["ok"], false);
}

}  // namespace
}  // namespace tovrika::api
