/*
 * Builds the benchmark plan as JSON, which the benches hand to planFromJson or plan.put. Goals,
 * measures and check-ins are built in nested loops. The check-in ids and dates follow the loop
 * order, and only the values come from the generator. Every other plan section is filled with
 * fixed or empty values.
 */
#pragma once

// A large plan made the same way every time: eight goals with three ways to know each and a
// check-in on every day of three years for each of them, about 26,000 check-ins in all.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "plan/dates.h"

namespace tovrika::bench {

inline nlohmann::json largePlan() {
  using nlohmann::json;
  // The fixed seed makes every call produce the same check-in values.
  std::uint32_t state = 20261012u;
  auto next = [&state] {  // a small linear congruential generator: fixed, fast, portable
    state = state * 1664525u + 1013904223u;
    // Dropping the low eight bits discards the bits of a power-of-two-modulus generator that
    // repeat soonest.
    return state >> 8;
  };
  const char* scorecards[] = {"healthy", "people", "money", "better"};
  const char* kinds[] = {"howOften", "howMuch", "moveNumber"};
  json goals = json::array(), measures = json::array(), checkIns = json::array();
  const std::string first = "2023-01-02";
  for (int g = 0; g < 8; ++g) {
    std::string goalId = "g" + std::to_string(g);
    // g % 4 gives each of the four scorecards two goals, and g / 4 + 1 ranks g0 to g3 first and g4
    // to g7 second.
    goals.push_back({{"id", goalId}, {"scorecardId", scorecards[g % 4]}, {"alsoIn", json::array()},
                     {"area", "Area"}, {"name", "Goal " + std::to_string(g)}, {"want", "More"},
                     {"why", "Because"}, {"startDate", first}, {"endDate", "2026-12-28"},
                     {"rhythm", "daily"}, {"rank", g / 4 + 1}, {"state", "active"},
                     {"createdAt", 1672617600000LL}});
    for (int m = 0; m < 3; ++m) {
      std::string measureId = goalId + "m" + std::to_string(m);
      // For each goal, m0 is a weekly "do" howOften with target 5, m1 a daily howMuch with target
      // 6, and m2 a daily moveNumber with target 7.
      measures.push_back({{"id", measureId}, {"goalId", goalId}, {"kind", kinds[m]},
                          {"role", m == 0 ? "do" : "get"}, {"label", "Measure"}, {"unit", "units"},
                          {"period", m == 0 ? "week" : "day"}, {"target", 5 + m}});
    }
  }
  std::string day = first;
  // 3 × 365 = 1095 days, times 8 goals times 3 measures, gives 26,280 check-ins.
  for (int d = 0; d < 3 * 365; ++d) {
    for (int g = 0; g < 8; ++g) {
      for (int m = 0; m < 3; ++m) {
        // Ids are numbered by the running total, so they are unique and rise in creation order:
        // c0, c1, and so on.
        std::string id = "c" + std::to_string(checkIns.size());
        // value = next() % 10 always falls between 0 and 9. "at" moves forward 86400000 ms, one
        // day, for each d.
        checkIns.push_back({{"id", id},
                            {"measureId", "g" + std::to_string(g) + "m" + std::to_string(m)},
                            {"date", day}, {"value", static_cast<int>(next() % 10)},
                            {"at", 1672617600000LL + d * 86400000LL}});
      }
    }
    // The date is advanced with dates::addDays rather than rebuilt from d, so it stays a valid day
    // across month and year ends.
    day = dates::addDays(day, 1);
  }
  // The collections the benches do not fill are left empty, and the benches push their own
  // proposals, Me Dos and actions into them.
  return {{"schema", 1},
          {"updatedAt", 1767225600000LL},
          {"isSample", false},
          {"profile", {{"name", "Bench"}, {"mission", ""}, {"vision", ""}, {"onboardingDone", true},
                       {"scorecardsSetUp", json::array()}, {"createdAt", 1672617600000LL}}},
          {"settings", {{"businessTerms", false}, {"theme", "system"}, {"macCardDismissed", false}}},
          {"goals", goals}, {"measures", measures}, {"checkIns", checkIns},
          {"actions", json::array()}, {"meDos", json::array()}, {"journal", json::array()},
          {"lists", json::array()}, {"motivation", json::array()}, {"proposals", json::array()},
          {"points", json::array()}, {"reflection", json::object()},
          {"assessment", json::object()}, {"style", json::object()},
          {"personality", json::object()}, {"reviewsDone", json::array()}};
}

}  // namespace tovrika::bench
