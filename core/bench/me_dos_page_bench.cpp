#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "api/door.h"
#include "large_plan.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"

// The Me Dos page on the large plan with 500 Me Dos (due in the past, this week, later or
// never; a quarter done; each for one or two scorecards, some tied to a goal) and 50 Me
// Actions (daily and weekly habits, tasks due around this week): the to-do list, the week
// board, and a tick followed by the answer the page then draws.
namespace {

constexpr const char* kMeDosToday = "2025-06-18";
constexpr double kMeDosDayMillis = 86400000;

nlohmann::json meDosBenchPlan() {
  using nlohmann::json;
  const char* scorecards[] = {"healthy", "people", "money", "better"};
  json plan = tovrika::bench::largePlan();
  const double todayMillis =
      static_cast<double>(*tovrika::dates::dayNumber(kMeDosToday)) * kMeDosDayMillis;
  for (int n = 0; n < 500; ++n) {
    json meDo = {
        {"id", "d" + std::to_string(n)},
        {"item", "Errand " + std::to_string(n)},
        {"priority", 1 + n % 10},
        {"scorecards", n % 3 == 0 ? json::array({scorecards[n % 4], scorecards[(n + 1) % 4]})
                                  : json::array({scorecards[n % 4]})},
        {"done", n % 4 == 0},
        {"createdAt", todayMillis - n * 3600000.0}};
    // Every fifth Me Do has no day; the rest fall from five weeks back to five weeks ahead.
    if (n % 5 != 0) meDo["due"] = tovrika::dates::addDays(kMeDosToday, n % 71 - 35);
    if (n % 4 == 0) meDo["doneAt"] = todayMillis - (n % 30) * kMeDosDayMillis;
    if (n % 6 == 0) meDo["goalId"] = "g" + std::to_string(n % 8);
    plan["meDos"].push_back(meDo);
  }
  for (int n = 0; n < 50; ++n) {
    const std::string goalId = "g" + std::to_string(n % 8);
    json action = {{"id", "a" + std::to_string(n)},
                   {"goalId", goalId},
                   {"text", "Step " + std::to_string(n)},
                   {"kind", n % 3 == 2 ? "task" : "habit"},
                   {"doneDates", json::array()},
                   {"done", false},
                   {"order", n},
                   {"createdAt", todayMillis}};
    if (n % 3 == 1) action["repeat"] = "weekly";
    if (n % 3 == 0) action["repeat"] = "daily";
    if (n % 3 == 2) action["dueDate"] = tovrika::dates::addDays(kMeDosToday, n % 11 - 5);
    for (int d = 0; d < 40; d += 1 + n % 3) {
      action["doneDates"].push_back(tovrika::dates::addDays(kMeDosToday, -d));
    }
    plan["actions"].push_back(action);
  }
  return plan;
}

void putMeDosBenchPlan() {
  tovrika::dates::setTodayOverride(std::string(kMeDosToday));
  tovrika::plan::putSessionPlan(tovrika::plan::planFromJson(meDosBenchPlan()));
  tovrika::api::call("scoring.home", "{}");
}

void BM_MeDosPageToDo(benchmark::State& state) {
  putMeDosBenchPlan();
  const std::string args = R"({"filter":null,"show":"todo","lingering":[]})";
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("views.meDosPage", args));
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_MeDosPageToDo)->Unit(benchmark::kMillisecond);

void BM_MeDosPageWeek(benchmark::State& state) {
  putMeDosBenchPlan();
  const std::string args = R"({"filter":null,"show":"week","lingering":[]})";
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("views.meDosPage", args));
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_MeDosPageWeek)->Unit(benchmark::kMillisecond);

// Ticking an open Me Do and drawing the list with it held in place; the next round un-ticks it.
void BM_MeDosPageTick(benchmark::State& state) {
  putMeDosBenchPlan();
  const std::string tick = R"({"name":"toggleMeDo","args":{"id":"d1"}})";
  const std::string args = R"({"filter":null,"show":"todo","lingering":[{"id":"d1","index":3}]})";
  for (auto _ : state) {
    tovrika::api::call("plan.dispatch", tick);
    benchmark::DoNotOptimize(tovrika::api::call("views.meDosPage", args));
  }
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_MeDosPageTick)->Unit(benchmark::kMillisecond);

}  // namespace
