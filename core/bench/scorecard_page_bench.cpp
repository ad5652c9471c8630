#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "api/door.h"
#include "large_plan.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"

// A scorecard's page on the large plan: the one answer the page draws, and the same answer
// after its goals are put in a new order (the store's action and the redraw's answer both
// counted, as one drop costs them).
namespace {

constexpr const char* kScorecardToday = "2025-06-18";

std::vector<std::string> openHealthy() {
  tovrika::dates::setTodayOverride(std::string(kScorecardToday));
  tovrika::plan::putSessionPlan(tovrika::plan::planFromJson(tovrika::bench::largePlan()));
  tovrika::api::call("scoring.home", "{}");
  const auto page = nlohmann::json::parse(
      tovrika::api::call("views.scorecardPage", R"({"id":"healthy"})"))["value"];
  std::vector<std::string> ids;
  for (const auto& row : page["ranked"]["rows"]) ids.push_back(row["id"]);
  return ids;
}

void BM_ScorecardPageOpen(benchmark::State& state) {
  openHealthy();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tovrika::api::call("views.scorecardPage", R"({"id":"healthy"})"));
  }
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_ScorecardPageOpen)->Unit(benchmark::kMillisecond);

void BM_ScorecardReorder(benchmark::State& state) {
  std::vector<std::string> ids = openHealthy();
  for (auto _ : state) {
    // The last goal one place up, as a drop does.
    if (ids.size() >= 2) std::swap(ids[ids.size() - 1], ids[ids.size() - 2]);
    const std::string reorder = nlohmann::json{{"name", "reorderGoals"},
                                               {"args", {{"scorecardId", "healthy"}, {"ids", ids}}}}
                                    .dump();
    benchmark::DoNotOptimize(tovrika::api::call("plan.dispatch", reorder));
    benchmark::DoNotOptimize(tovrika::api::call("views.scorecardPage", R"({"id":"healthy"})"));
  }
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_ScorecardReorder)->Unit(benchmark::kMillisecond);

}  // namespace
