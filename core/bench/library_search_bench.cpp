#include <benchmark/benchmark.h>

#include "api/door.h"

// The builder's picker asks again on every letter typed, so one answer must stay well under
// a frame: an empty search (every goal of the scorecard listed), a word that finds a few, and
// two that find nothing here but count the other scorecards' matches.
static void BM_SearchLibrary(benchmark::State& state) {
  const char* const requests[] = {
      R"({"scorecardId":"healthy","area":null,"text":""})",
      R"({"scorecardId":"healthy","area":null,"text":"sleep"})",
      R"({"scorecardId":"healthy","area":"My Body","text":"friend walk"})",
  };
  const char* request = requests[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("goals.searchLibrary", request));
}
BENCHMARK(BM_SearchLibrary)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
