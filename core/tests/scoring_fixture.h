/*
 * Builds plan records for the scoring tests with defaults filled in, so a row only spells out the
 * fields it is about. Goal, Measure and CheckIn records come from the three builders, and Book
 * gathers them into the three lists that buildScoringIndex takes, so a test can build the index
 * the scoring code reads from. Measures belong to goal g1 by default, and goals run from
 * 2024-01-01 to 2025-12-31 with a weekly rhythm.
 */
#pragma once

// Small plans for the scoring tests, written record by record. Dates are spelled out so a
// row reads as the calendar: 2025-03-03 is a Monday, "today" is Wednesday 2025-03-05.

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_index.h"

namespace tovrika::scoring_fixture {

inline constexpr const char* kToday = "2025-03-05";  // a Wednesday
inline constexpr const char* kThisMonday = "2025-03-03";
inline constexpr const char* kLastMonday = "2025-02-24";

inline plan::Measure measure(const std::string& id, const std::string& kind, double target,
                             const std::string& period = "week",
                             std::optional<double> start = std::nullopt,
                             const std::string& goalId = "g1", const std::string& unit = "units") {
  plan::Measure m;
  m.id = id;
  m.goalId = goalId;
  m.kind = kind;
  m.role = "do";
  m.label = "Label " + id;
  m.unit = unit;
  m.period = period;
  m.target = target;
  m.start = start;
  return m;
}

inline plan::Goal goal(const std::string& id, const std::string& scorecard = "healthy",
                       double rank = 1, const std::string& startDate = "2024-01-01",
                       const std::string& endDate = "2025-12-31") {
  plan::Goal g;
  g.id = id;
  g.scorecardId = scorecard;
  g.name = "Goal " + id;
  g.startDate = startDate;
  g.endDate = endDate;
  g.rhythm = "weekly";
  g.rank = rank;
  // The rank also serves as the creation time, so goals of equal rank still sort in the order they
  // were given.
  g.createdAt = rank;
  return g;
}

inline plan::CheckIn checkIn(const std::string& measureId, const std::string& date, double value) {
  // The serial is shared by every check-in built in the test binary, so ids are unique but depend
  // on the order tests run in.
  static int serial = 0;
  plan::CheckIn c;
  c.id = "c" + std::to_string(++serial);
  c.measureId = measureId;
  c.date = date;
  c.value = value;
  return c;
}

struct Book {
  std::vector<plan::Goal> goals;
  std::vector<plan::Measure> measures;
  std::vector<plan::CheckIn> checkIns;
  // Builds a fresh index each call, so it reflects the lists as they are at that moment.
  scoring::ScoringIndex index() const {
    return scoring::buildScoringIndex(goals, measures, checkIns);
  }
};

}  // namespace tovrika::scoring_fixture
