#include <benchmark/benchmark.h>

#include "api/door.h"

// The price of one crossing of the door, which every screen pays per call.
static void BM_DoorVersion(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("core.version", "{}"));
}
BENCHMARK(BM_DoorVersion);

static void BM_DoorPastWeekStarts(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        tovrika::api::call("dates.pastWeekStarts", R"({"n":12,"ref":"2025-03-05"})"));
  }
}
BENCHMARK(BM_DoorPastWeekStarts);
