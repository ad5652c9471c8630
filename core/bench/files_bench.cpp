#include <benchmark/benchmark.h>

#include <string>

#include "api/door.h"
#include "large_plan.h"
#include "plan/dates.h"

// The plan's files for a large plan, through the door as the page asks for them: the three
// exports and the check of a plan file brought back in.
namespace {

void putLargePlanForFiles() {
  tovrika::dates::setTodayOverride(std::string("2025-12-31"));
  tovrika::api::call("plan.put", nlohmann::json{{"plan", tovrika::bench::largePlan()}}.dump());
}

void BM_ExportFile(benchmark::State& state, const char* method) {
  putLargePlanForFiles();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string answer = tovrika::api::call(method, "{}");
    bytes = answer.size();
    benchmark::DoNotOptimize(answer);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_ExportFile, checkInsSheet, "files.checkInsSheet")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportFile, goalsSheet, "files.goalsSheet")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportFile, planFile, "files.planFile")->Unit(benchmark::kMillisecond);

// The large plan's own file read back: depth scan, parse, gaps, check, upgrade and preview.
void BM_CheckImportOfLargePlan(benchmark::State& state) {
  putLargePlanForFiles();
  const std::string text = tovrika::bench::largePlan().dump(2);
  const std::string request =
      nlohmann::json{{"text", text}, {"fileName", "tovrika-plan.json"}}.dump();
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("files.checkImport", request));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_CheckImportOfLargePlan)->Unit(benchmark::kMillisecond);

}  // namespace
