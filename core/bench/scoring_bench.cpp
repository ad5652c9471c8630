#include <benchmark/benchmark.h>

#include "api/door.h"
#include "large_plan.h"
#include "plan/dates.h"
#include "plan/records.h"
#include "plan/session.h"
#include "scoring/home.h"
#include "scoring/score_view.h"
#include "scoring/scoring_cache.h"

// Scoring on the large plan: eight goals, twenty-four ways to know, three years of daily
// check-ins. "Today" sits inside the plan so every week of history has scores.
namespace {

constexpr const char* kBenchToday = "2025-06-18";

const tovrika::plan::Plan& largeRecords() {
  static const tovrika::plan::Plan plan = tovrika::plan::planFromJson(tovrika::bench::largePlan());
  return plan;
}

void BM_ScoringBuildIndex(benchmark::State& state) {
  const auto& plan = largeRecords();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        tovrika::scoring::buildScoringIndex(plan.goals, plan.measures, plan.checkIns));
  }
  state.counters["checkIns"] = static_cast<double>(plan.checkIns.size());
}
BENCHMARK(BM_ScoringBuildIndex)->Unit(benchmark::kMillisecond);

// Everything Home draws right after a change to the check-ins: the index is rebuilt first.
void BM_ScoringHomeAfterChange(benchmark::State& state) {
  const auto& plan = largeRecords();
  for (auto _ : state) {
    tovrika::scoring::ScoringCache cache;
    cache.sync(plan, kBenchToday);
    benchmark::DoNotOptimize(tovrika::scoring::homeJson(cache, plan, {}));
  }
}
BENCHMARK(BM_ScoringHomeAfterChange)->Unit(benchmark::kMillisecond);

// Everything Home draws from a built index, with every view computed afresh.
void BM_ScoringHomeViews(benchmark::State& state) {
  const auto& plan = largeRecords();
  tovrika::scoring::ScoringCache warm;
  warm.sync(plan, kBenchToday);
  std::string day = kBenchToday;
  for (auto _ : state) {
    // A new day drops every view but keeps the index.
    day = day == kBenchToday ? "2025-06-19" : kBenchToday;
    warm.sync(plan, day);
    benchmark::DoNotOptimize(tovrika::scoring::homeJson(warm, plan, {}));
  }
}
BENCHMARK(BM_ScoringHomeViews)->Unit(benchmark::kMillisecond);

// A second draw with nothing changed: checking the cache is still current, and the answer.
void BM_ScoringHomeCached(benchmark::State& state) {
  const auto& plan = largeRecords();
  tovrika::scoring::ScoringCache cache;
  cache.sync(plan, kBenchToday);
  for (auto _ : state) {
    cache.sync(plan, kBenchToday);
    benchmark::DoNotOptimize(tovrika::scoring::homeJson(cache, plan, {}));
  }
}
BENCHMARK(BM_ScoringHomeCached)->Unit(benchmark::kMillisecond);

// What every scoring call pays first: making sure the index still matches the plan.
void BM_ScoringCacheCheck(benchmark::State& state) {
  const auto& plan = largeRecords();
  tovrika::scoring::ScoringCache cache;
  cache.sync(plan, kBenchToday);
  for (auto _ : state) {
    cache.sync(plan, kBenchToday);
    benchmark::DoNotOptimize(cache.builds());
  }
}
BENCHMARK(BM_ScoringCacheCheck)->Unit(benchmark::kMicrosecond);

// The same check as the session's cache makes it: the plan's revision and today, compared.
void BM_SessionScoringCheck(benchmark::State& state) {
  tovrika::dates::setTodayOverride(std::string(kBenchToday));
  tovrika::plan::putSessionPlan(largeRecords());
  tovrika::scoring::sessionScoring();
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::scoring::sessionScoring().builds());
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_SessionScoringCheck)->Unit(benchmark::kMicrosecond);

// Twelve weeks for every goal and every one of its ways to know, from a built index.
void BM_ScoringAllGoalViews(benchmark::State& state) {
  const auto& plan = largeRecords();
  auto index = tovrika::scoring::buildScoringIndex(plan.goals, plan.measures, plan.checkIns);
  for (auto _ : state) {
    for (const auto& goal : plan.goals) {
      benchmark::DoNotOptimize(tovrika::scoring::goalView(index, goal, kBenchToday));
      for (const auto& measure : index.measuresOf(goal.id)) {
        benchmark::DoNotOptimize(tovrika::scoring::measureView(index, measure, goal, kBenchToday));
      }
    }
  }
}
BENCHMARK(BM_ScoringAllGoalViews)->Unit(benchmark::kMillisecond);

// The page's way: one crossing of the door for Home, after one check-in on the session.
void BM_ScoringHomeThroughDoorAfterCheckIn(benchmark::State& state) {
  tovrika::dates::setTodayOverride(std::string(kBenchToday));
  tovrika::plan::putSessionPlan(largeRecords());
  const std::string checkIn =
      nlohmann::json{{"name", "checkIn"},
                     {"args", {{"measureId", "g0m1"}, {"value", 3}, {"date", kBenchToday}}}}
          .dump();
  for (auto _ : state) {
    state.PauseTiming();
    tovrika::api::call("plan.dispatch", checkIn);
    state.ResumeTiming();
    benchmark::DoNotOptimize(tovrika::api::call("scoring.home", "{}"));
  }
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_ScoringHomeThroughDoorAfterCheckIn)->Unit(benchmark::kMillisecond);

void BM_ScoringHomeThroughDoorCached(benchmark::State& state) {
  tovrika::dates::setTodayOverride(std::string(kBenchToday));
  tovrika::plan::putSessionPlan(largeRecords());
  tovrika::api::call("scoring.home", "{}");
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("scoring.home", "{}"));
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_ScoringHomeThroughDoorCached)->Unit(benchmark::kMillisecond);

}  // namespace
