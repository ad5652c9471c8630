#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "api/door.h"
#include "large_plan.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"

// A goal's page on the large plan: the one answer the page draws, opened fresh (the scoring
// index already built, as it is once Home has been drawn) and again after one check-in.
namespace {

constexpr const char* kGoalPageToday = "2025-06-18";

void openLargePlan() {
  tovrika::dates::setTodayOverride(std::string(kGoalPageToday));
  tovrika::plan::putSessionPlan(tovrika::plan::planFromJson(tovrika::bench::largePlan()));
  tovrika::api::call("scoring.home", "{}");
}

void BM_GoalPageOpen(benchmark::State& state) {
  openLargePlan();
  const std::string request = R"({"id":"g0"})";
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("views.goalPage", request));
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_GoalPageOpen)->Unit(benchmark::kMillisecond);

void BM_GoalPageAfterCheckIn(benchmark::State& state) {
  openLargePlan();
  const std::string checkIn =
      nlohmann::json{{"name", "checkIn"},
                     {"args", {{"measureId", "g0m1"}, {"value", 3}, {"date", kGoalPageToday}}}}
          .dump();
  for (auto _ : state) {
    state.PauseTiming();
    tovrika::api::call("plan.dispatch", checkIn);
    state.ResumeTiming();
    benchmark::DoNotOptimize(tovrika::api::call("views.goalPage", R"({"id":"g0"})"));
  }
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_GoalPageAfterCheckIn)->Unit(benchmark::kMillisecond);

}  // namespace
