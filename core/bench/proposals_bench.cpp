#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "api/door.h"
#include "goals/example/example.h"
#include "large_plan.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"

// One run of the planning helper through the door, as the page's runner asks for it: on the
// example plan and on the large plan, with the scoring views already drawn once (Home is on
// screen when the runner fires), and right after a check-in, which drops every view.
namespace {

constexpr const char* kProposalsToday = "2025-06-18";

void openForProposals(tovrika::plan::Plan plan) {
  tovrika::dates::setTodayOverride(std::string(kProposalsToday));
  tovrika::plan::putSessionPlan(std::move(plan));
  tovrika::api::call("scoring.home", "{}");
}

void BM_ProposalsExamplePlan(benchmark::State& state) {
  openForProposals(tovrika::goals::buildExamplePlan(kProposalsToday));
  for (auto _ : state)
    benchmark::DoNotOptimize(tovrika::api::call("guidance.proposeChanges", "{}"));
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_ProposalsExamplePlan)->Unit(benchmark::kMillisecond);

void BM_ProposalsLargePlan(benchmark::State& state) {
  openForProposals(tovrika::plan::planFromJson(tovrika::bench::largePlan()));
  for (auto _ : state)
    benchmark::DoNotOptimize(tovrika::api::call("guidance.proposeChanges", "{}"));
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_ProposalsLargePlan)->Unit(benchmark::kMillisecond);

void BM_ProposalsLargePlanAfterCheckIn(benchmark::State& state) {
  openForProposals(tovrika::plan::planFromJson(tovrika::bench::largePlan()));
  const std::string checkIn =
      nlohmann::json{{"name", "checkIn"},
                     {"args", {{"measureId", "g0m1"}, {"value", 3}, {"date", kProposalsToday}}}}
          .dump();
  for (auto _ : state) {
    state.PauseTiming();
    tovrika::api::call("plan.dispatch", checkIn);
    state.ResumeTiming();
    benchmark::DoNotOptimize(tovrika::api::call("guidance.proposeChanges", "{}"));
  }
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_ProposalsLargePlanAfterCheckIn)->Unit(benchmark::kMillisecond);

}  // namespace
