/*
 * Benchmarks the approvals page on the large plan with 216 proposals added. The first 16 are
 * waiting and the other 200 are already decided. The fixed today override and one scoring.home
 * call are made before timing. Each timed round is a single views.approvalsPage call through the
 * door, and the override is cleared at the end.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "api/door.h"
#include "large_plan.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"

// Ostrel's page on the large plan with a course correction and a vital few batch waiting for
// every goal and two hundred proposals decided earlier: every card's change words, goal
// contexts and the Earlier list in one answer.
namespace {

constexpr const char* kApprovalsToday = "2025-06-18";

// Even n gives a course correction with two options: move the goal's end date, or set a target on
// the goal's measure goalId+"m0". Odd n gives a vital few with one batch option that adds a Me Do.
// createdAt steps back one hour (3600000 ms) per n, so later proposals are older.
nlohmann::json approvalsBenchProposal(int n, const std::string& goalId, const std::string& state) {
  using nlohmann::json;
  const json moveDate = {{"type", "moveDate"}, {"goalId", goalId}, {"endDate", "2027-01-25"}};
  const json target = {{"type", "setTarget"}, {"measureId", goalId + "m0"}, {"target", 4}};
  const json meDos = {{"type", "batch"},
                      {"changes",
                       {{{"type", "addMeDo"},
                         {"item", "Step " + std::to_string(n)},
                         {"scorecards", {"healthy"}},
                         {"goalId", goalId},
                         {"priority", 8}}}}};
  json p = {
      {"id", "p" + std::to_string(n)},
      {"kind", n % 2 == 0 ? "courseCorrection" : "vitalFew"},
      {"title", "Title " + std::to_string(n)},
      {"reason", "Reason"},
      {"key", "key:" + std::to_string(n)},
      {"state", state},
      {"createdAt", 1750248000000.0 - n * 3600000.0},
      {"goalId", goalId},
      {"options",
       n % 2 == 0 ? json::array({{{"id", "a"}, {"label", "Move the date"}, {"change", moveDate}},
                                 {{"id", "b"}, {"label", "Lower my target"}, {"change", target}}})
                  : json::array({{{"id", "c"}, {"label", "Add 1 Me Do"}, {"change", meDos}}})}};
  // Only decided proposals get decidedAt and chosenOptionId. The chosen id matches the kind's
  // options: "b" for even n and "c" for odd n.
  if (state != "waiting") {
    p["decidedAt"] = 1750248000000.0 - n * 3600000.0;
    p["chosenOptionId"] = n % 2 == 0 ? "b" : "c";
  }
  return p;
}

void BM_ApprovalsPage(benchmark::State& state) {
  tovrika::dates::setTodayOverride(std::string(kApprovalsToday));
  nlohmann::json plan = tovrika::bench::largePlan();
  // Goal ids cycle g0 to g7, the eight goals largePlan makes. n < 16 gives two waiting proposals
  // per goal. Past that, n % 3 splits the rest: n = 18 is dismissed and n = 17 is approved.
  for (int n = 0; n < 216; ++n) {
    plan["proposals"].push_back(
        approvalsBenchProposal(n, "g" + std::to_string(n % 8),
                               n < 16 ? "waiting" : (n % 3 == 0 ? "dismissed" : "approved")));
  }
  tovrika::plan::putSessionPlan(tovrika::plan::planFromJson(plan));
  // Drawing Home once before timing leaves the scoring index built, so the loop measures only the
  // page.
  tovrika::api::call("scoring.home", "{}");
  for (auto _ : state) benchmark::DoNotOptimize(tovrika::api::call("views.approvalsPage", "{}"));
  // Clearing the override keeps the fixed today from leaking into benchmarks that run afterwards.
  tovrika::dates::setTodayOverride(std::nullopt);
}
BENCHMARK(BM_ApprovalsPage)->Unit(benchmark::kMillisecond);

}  // namespace
