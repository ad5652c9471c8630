#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "api/door.h"
#include "large_plan.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"

// The strategy map on the large plan: its one answer (the scoring index already built, as it
// is once Home has been drawn), and the arrows for a board of every active goal.
namespace {

constexpr const char* kMapToday = "2025-06-18";

void openMapPlan() {
  tovrika::dates::setTodayOverride(std::string(kMapToday));
  tovrika::plan::putSessionPlan(tovrika::plan::planFromJson(tovrika::bench::largePlan()));
  tovrika::api::call("scoring.home", "{}");
}

void BM_MapPageOpen(benchmark::State& state) {
  openMapPlan();
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("views.mapPage", "{}"));
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_MapPageOpen)->Unit(benchmark::kMillisecond);

// Twenty-four boxes, six to a layer, every goal helping every other: the most a board holds.
void BM_MapArrowsFullBoard(benchmark::State& state) {
  nlohmann::json boxes = nlohmann::json::array();
  nlohmann::json links = nlohmann::json::array();
  for (int i = 0; i < 24; ++i) {
    boxes.push_back({{"id", "n" + std::to_string(i)},
                     {"left", (i % 6) * 180},
                     {"top", (i / 6) * 140},
                     {"width", 160},
                     {"height", 44}});
    for (int j = 0; j < 24; ++j) {
      if (i != j)
        links.push_back({{"from", "n" + std::to_string(i)}, {"to", "n" + std::to_string(j)}});
    }
  }
  const std::string request = nlohmann::json{{"boxes", boxes}, {"links", links}}.dump();
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("map.arrows", request));
}
BENCHMARK(BM_MapArrowsFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
