#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "api/door.h"
#include "large_plan.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"

// The plans page on the large plan: four scorecard views and twelve goal badges in one answer,
// drawn fresh (the scoring index already built, as it is once Home has been drawn) and again
// after one check-in, which drops every view.
namespace {

constexpr const char* kPlansPageToday = "2025-06-18";

void openLargePlanForPlans() {
  tovrika::dates::setTodayOverride(std::string(kPlansPageToday));
  tovrika::plan::putSessionPlan(tovrika::plan::planFromJson(tovrika::bench::largePlan()));
  tovrika::api::call("scoring.home", "{}");
}

void BM_PlansPageOpen(benchmark::State& state) {
  openLargePlanForPlans();
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("views.plansPage", "{}"));
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_PlansPageOpen)->Unit(benchmark::kMillisecond);

void BM_PlansPageAfterCheckIn(benchmark::State& state) {
  openLargePlanForPlans();
  const std::string checkIn =
      nlohmann::json{{"name", "checkIn"},
                     {"args", {{"measureId", "g0m1"}, {"value", 3}, {"date", kPlansPageToday}}}}
          .dump();
  for (auto _ : state) {
    state.PauseTiming();
    tovrika::api::call("plan.dispatch", checkIn);
    state.ResumeTiming();
    benchmark::DoNotOptimize(tovrika::api::call("views.plansPage", "{}"));
  }
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_PlansPageAfterCheckIn)->Unit(benchmark::kMillisecond);

}  // namespace
