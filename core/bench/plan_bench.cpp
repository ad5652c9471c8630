#include <benchmark/benchmark.h>

#include "api/door.h"
#include "large_plan.h"
#include "plan/actions.h"
#include "plan/check.h"
#include "plan/records.h"

namespace {

const std::string& largePlanText() {
  static const std::string text = tovrika::bench::largePlan().dump();
  return text;
}

// Reading a stored plan: parse, check, upgrade and build the records.
void BM_LoadLargePlan(benchmark::State& state) {
  nlohmann::json args = {{"text", largePlanText()}};
  std::string request = args.dump();
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("plan.read", request));
  state.counters["bytes"] = static_cast<double>(largePlanText().size());
}
BENCHMARK(BM_LoadLargePlan)->Unit(benchmark::kMillisecond);

void BM_CheckLargePlan(benchmark::State& state) {
  auto value = nlohmann::json::parse(largePlanText());
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::plan::checkPlan(value));
}
BENCHMARK(BM_CheckLargePlan)->Unit(benchmark::kMillisecond);

// Writing it as local storage does: compact JSON text.
void BM_WriteLargePlan(benchmark::State& state) {
  auto plan = tovrika::plan::planFromJson(nlohmann::json::parse(largePlanText()));
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::plan::toJson(plan).dump());
}
BENCHMARK(BM_WriteLargePlan)->Unit(benchmark::kMillisecond);

// One check-in through the door, with the changed fields sent back for the page's mirror.
void BM_CheckInOnLargePlan(benchmark::State& state) {
  tovrika::api::call("plan.put", nlohmann::json{{"plan", tovrika::bench::largePlan()}}.dump());
  const std::string request =
      R"({"name":"checkIn","args":{"measureId":"g0m0","value":3,"date":"2025-12-30"}})";
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("plan.dispatch", request));
}
BENCHMARK(BM_CheckInOnLargePlan)->Unit(benchmark::kMillisecond);

// What local storage asks for 250 ms after each change: the whole plan's text through the
// door, here after one check-in.
void BM_WriteLargePlanAfterCheckIn(benchmark::State& state) {
  tovrika::api::call("plan.put", nlohmann::json{{"plan", tovrika::bench::largePlan()}}.dump());
  tovrika::api::call("plan.write", "{}");
  const std::string request =
      R"({"name":"checkIn","args":{"measureId":"g0m0","value":3,"date":"2025-12-30"}})";
  for (auto _ : state) {
    state.PauseTiming();
    tovrika::api::call("plan.dispatch", request);
    state.ResumeTiming();
    benchmark::DoNotOptimize(tovrika::api::call("plan.write", "{}"));
  }
}
BENCHMARK(BM_WriteLargePlanAfterCheckIn)->Unit(benchmark::kMillisecond);

// The yardstick: parsing the same text and nothing else.
void BM_ParseLargePlanOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(largePlanText()));
}
BENCHMARK(BM_ParseLargePlanOnly)->Unit(benchmark::kMillisecond);

}  // namespace
