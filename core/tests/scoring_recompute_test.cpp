/*
 * Builds seeded random plans and checks every goal's, scorecard's and the overall thirteen-week
 * view against a brute-force recomputation. generatedPlan draws goals, measures and check-ins from
 * a small deterministic generator. Slow scores a measure, goal, scorecard or the whole plan for
 * one date range by rescanning the plan's vectors. slowWeeks turns any such scorer into thirteen
 * values: twelve whole weeks, then the current partial week. The test asks both a synced
 * ScoringCache and the functions taking a buildScoringIndex result, and expectSame holds each to
 * the slow values, the headline score and the provisional flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plan/dates.h"
#include "plan/records.h"
#include "scoring/score_view.h"
#include "scoring/scoring_cache.h"

// Every goal's, scorecard's and the plan's twelve weeks, checked against a slow computation
// written straight from the scoring rules: text dates, linear scans, nothing shared with the
// scoring code. Generated plans mix every kind, period, rank, state and cross-counting goal.
namespace tovrika::scoring {
namespace {

using Opt = std::optional<double>;

// Deterministic source: the same seed always rebuilds the same plan, so a failing seed reproduces
// exactly.
struct Random {
  std::uint32_t state;
  std::uint32_t next() {
    // Linear congruential step modulo 2^32 through unsigned wraparound; the shift drops the low 8
    // bits, which cycle quickly in such generators, leaving 24 usable bits.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  // Maps into [0, n) by remainder, so n must be positive; the slight bias of the remainder is
  // harmless for test data.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

// Produces 5 to 10 goals, each with 0 to 3 measures, then 200 to 499 check-ins over 160 days from
// first, which runs past every today the test uses, so cut-offs at today are exercised.
plan::Plan generatedPlan(std::uint32_t seed) {
  Random random{seed};
  const char* scorecards[] = {"healthy", "people", "money", "better"};
  const char* kinds[] = {"howOften",   "howMuch",    "stayUnder",
                         "moveNumber", "howItFeels", "doneOrNot"};
  // Active appears three times in five, so most goals count while later and done goals still test
  // that they are excluded.
  const char* states[] = {"active", "active", "active", "later", "done"};
  plan::Plan plan;
  const std::string first = "2024-10-07";
  const int goals = 5 + random.below(6);
  for (int g = 0; g < goals; ++g) {
    plan::Goal goal;
    goal.id = "g" + std::to_string(g);
    goal.scorecardId = scorecards[random.below(4)];
    // A quarter of goals also count in one more scorecard, which may be their own; Slow skips that
    // case because the own scorecard already ranks them.
    if (random.below(4) == 0) goal.alsoIn = {scorecards[random.below(4)]};
    goal.startDate = dates::addDays(first, random.below(150));
    // End is 0 to 119 days after start, so a goal can begin and end on the same day.
    goal.endDate = dates::addDays(goal.startDate, random.below(120));
    goal.rank = 1 + random.below(4);
    goal.createdAt = random.below(1000);
    goal.state = states[random.below(5)];
    goal.rhythm = "weekly";
    plan.goals.push_back(goal);
    const int measures = random.below(4);  // a goal may have none
    for (int m = 0; m < measures; ++m) {
      plan::Measure measure;
      measure.id = goal.id + "m" + std::to_string(m);
      measure.goalId = goal.id;
      measure.kind = kinds[random.below(6)];
      measure.period = random.below(2) ? "day" : "week";
      // A third of measures get target 0 to reach the zero-target branches of slowProgress.
      measure.target = random.below(3) == 0 ? 0 : 1 + random.below(20);
      if (random.below(2)) measure.start = random.below(30);
      // Feeling measures take a target that is a multiple of 20, matching their check-in values.
      if (measure.kind == "howItFeels") measure.target = 20.0 * (1 + random.below(5));
      plan.measures.push_back(measure);
    }
  }
  const int checkIns = 200 + random.below(300);
  // Skipped when no goal drew a measure, since below(0) would divide by zero.
  for (int c = 0; c < checkIns && !plan.measures.empty(); ++c) {
    plan::CheckIn checkIn;
    checkIn.id = "c" + std::to_string(c);
    const auto& measure = plan.measures[static_cast<std::size_t>(
        random.below(static_cast<int>(plan.measures.size())))];
    // About one check-in in forty names an id no measure has, and it must score nowhere.
    checkIn.measureId = random.below(40) == 0 ? "gone" : measure.id;
    checkIn.date = dates::addDays(first, random.below(160));
    // Feelings get 20 to 100, one-time measures get 1 a third of the time and otherwise 0, and
    // every other kind gets 0 to 12 in steps of a half.
    checkIn.value = measure.kind == "howItFeels"  ? 20.0 * (1 + random.below(5))
                    : measure.kind == "doneOrNot" ? random.below(3) == 0
                                                  : random.below(25) / 2.0;
    plan.checkIns.push_back(checkIn);
  }
  return plan;
}

double clamp100(double v) {
  return std::max(0.0, std::min(100.0, v));
}

// Turns one combined value into 0 to 100. stayUnder with a positive target t is full at or below t
// and 100·t/v above it, so t 10 and v 20 give 50; with no positive target it measures the shrink
// from start toward zero. moveNumber gives the fraction of the way from start to target in either
// direction: start 200, target 180, value 190 gives 50. Other kinds scale by target, and a zero
// target makes any positive value full.
double slowProgress(const plan::Measure& m, double v) {
  const double t = m.target;
  if (m.kind == "stayUnder") {
    // Here v exceeds a positive t, so the division is defined.
    if (t > 0) return v <= t ? 100 : clamp100(100 * t / v);
    const double s = m.start ? *m.start : 0;
    if (s <= 0) return v <= 0 ? 100 : 0;
    return clamp100(100 * (1 - v / s));
  }
  if (m.kind == "moveNumber") {
    const double s = m.start ? *m.start : 0;
    // Equal start and target would divide by zero, so only hitting the target exactly counts.
    if (t == s) return v == t ? 100 : 0;
    return clamp100(100 * (v - s) / (t - s));
  }
  if (m.kind == "doneOrNot") return v >= 1 ? 100 : 0;
  if (t <= 0) return v > 0 ? 100 : 0;
  return clamp100(100 * v / t);
}

// Reference scorer that recomputes from the plan on every call; ISO date text compares in calendar
// order, so plain string comparisons bound each range.
struct Slow {
  const plan::Plan& plan;

  Opt measureScore(const plan::Measure& m, const std::string& monday, const std::string& end,
                   const std::string& goalEnd) const {
    // A moving number takes the latest reading on or before end, even one before monday, so a
    // reading carries forward into later weeks.
    if (m.kind == "moveNumber") {
      std::string latest;
      Opt value;
      for (const auto& c : plan.checkIns) {
        if (c.measureId != m.id || c.date > end) continue;
        // With >=, the later check-in in vector order wins among readings on the same date.
        if (!value || c.date >= latest) {
          latest = c.date;
          value = c.value;
        }
      }
      if (!value) return std::nullopt;
      return slowProgress(m, *value);
    }
    // Done once any check-in on or before end reaches 1; while undone it scores 0 only for ranges
    // ending after the goal's end date, and before that it is unscored.
    if (m.kind == "doneOrNot") {
      for (const auto& c : plan.checkIns) {
        if (c.measureId == m.id && c.date <= end && c.value >= 1) return 100.0;
      }
      if (goalEnd < end) return 0.0;
      return std::nullopt;
    }
    std::map<std::string, std::vector<double>> byDay;
    std::vector<double> all;
    for (const auto& c : plan.checkIns) {
      // Other kinds see only check-ins from monday through end.
      if (c.measureId != m.id || c.date < monday || c.date > end) continue;
      byDay[c.date].push_back(c.value);
      all.push_back(c.value);
    }
    if (all.empty()) return std::nullopt;
    auto combine = [&](const std::vector<double>& values) {
      double sum = 0;
      for (double v : values) sum += v;
      // Feelings average their values, and every other kind sums them.
      return m.kind == "howItFeels" ? sum / static_cast<double>(values.size()) : sum;
    };
    if (m.period == "week") return slowProgress(m, combine(all));
    double total = 0;
    // Daily measures average per-day progress over the days that have check-ins, so empty days do
    // not pull the score down: target 10 with 5 and 5 on one day and 10 on another gives (100 +
    // 100) / 2 = 100.
    for (const auto& [day, values] : byDay) total += slowProgress(m, combine(values));
    return total / static_cast<double>(byDay.size());
  }

  // Plain mean over the measures that produced a score; a goal with none scored gets no score
  // rather than 0.
  Opt goalScore(const plan::Goal& g, const std::string& monday, const std::string& end) const {
    double sum = 0;
    int n = 0;
    for (const auto& m : plan.measures) {
      if (m.goalId != g.id) continue;
      if (auto s = measureScore(m, monday, end, g.endDate)) {
        sum += *s;
        ++n;
      }
    }
    if (n == 0) return std::nullopt;
    return sum / n;
  }

  Opt scorecardScore(const std::string& id, const std::string& monday,
                     const std::string& end) const {
    std::vector<plan::Goal> ranked;
    for (const auto& g : plan.goals) {
      if (g.state == "active" && g.scorecardId == id) ranked.push_back(g);
    }
    // Rank first, then creation time; stable_sort keeps vector order for full ties.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
      return a.rank < b.rank || (a.rank == b.rank && a.createdAt < b.createdAt);
    });
    double sum = 0, weight = 0;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      if (auto s = goalScore(ranked[i], monday, end)) {
        // Weights run from the ranked count down to 1 by position, so with three goals the first
        // weighs 3; an unscored goal's weight leaves both sums. Scores 100, 50, 0 give 400 / 6.
        const double w = static_cast<double>(ranked.size() - i);
        sum += w * *s;
        weight += w;
      }
    }
    // Active goals from other scorecards that list this one in alsoIn add weight 1 each.
    for (const auto& g : plan.goals) {
      if (g.state != "active" || g.scorecardId == id) continue;
      if (std::find(g.alsoIn.begin(), g.alsoIn.end(), id) == g.alsoIn.end()) continue;
      if (auto s = goalScore(g, monday, end)) {
        sum += *s;
        weight += 1;
      }
    }
    if (weight == 0) return std::nullopt;
    return sum / weight;
  }

  Opt overallScore(const std::string& monday, const std::string& end) const {
    double sum = 0;
    int n = 0;
    // Overall is the unweighted mean of those scorecards that have a score.
    for (const char* id : {"healthy", "people", "money", "better"}) {
      if (auto s = scorecardScore(id, monday, end)) {
        sum += *s;
        ++n;
      }
    }
    if (n == 0) return std::nullopt;
    return sum / n;
  }
};

// Twelve whole weeks before today's week, then this week through today.
template <class F>
std::vector<Opt> slowWeeks(const std::string& today, F score) {
  std::vector<Opt> out;
  for (const auto& monday : dates::pastWeekStarts(12, today)) {
    // A whole week ends on its Sunday, six days after its Monday.
    out.push_back(score(monday, dates::addDays(monday, 6)));
  }
  // The current week stops at today, so later check-ins in it are not seen.
  out.push_back(score(dates::weekStart(today), today));
  return out;
}

// view.series holds the twelve whole weeks and view.soFar the current one; presence must match
// exactly and values to 1e-9, which absorbs differences in summation order.
void expectSame(const ScoreView& view, const std::vector<Opt>& slow) {
  for (std::size_t w = 0; w < 13; ++w) {
    SCOPED_TRACE(w);
    const Opt& got = w < 12 ? view.series[w] : view.soFar;
    ASSERT_EQ(got.has_value(), slow[w].has_value());
    if (got) {
      EXPECT_NEAR(*got, *slow[w], 1e-9);
    }
  }
  // The headline follows the last completed week, else the week so far.
  const Opt& headline = slow[11] ? slow[11] : slow[12];
  ASSERT_EQ(view.score.has_value(), headline.has_value());
  if (view.score) {
    EXPECT_NEAR(*view.score, *headline, 1e-9);
  }
  // Provisional exactly when the headline had to come from the week so far.
  EXPECT_EQ(view.provisional, !slow[11] && slow[12]);
}

TEST(ScoringRecompute, EveryTwelveWeekSeriesMatchesASlowComputation) {
  // The three todays fall on a Wednesday, a Monday and a Sunday, covering a partial week of
  // several days, of one day and of seven.
  for (std::uint32_t seed : {1u, 7u, 42u, 2025u, 90210u}) {
    const plan::Plan plan = generatedPlan(seed);
    const Slow slow{plan};
    for (const char* today : {"2025-01-15", "2025-02-03", "2025-03-09"}) {
      SCOPED_TRACE(std::to_string(seed) + " " + today);
      // A fresh cache per today; the cache and the index functions must each agree with the slow
      // values.
      ScoringCache cache;
      cache.sync(plan, today);
      const auto index = buildScoringIndex(plan.goals, plan.measures, plan.checkIns);
      for (const auto& g : plan.goals) {
        SCOPED_TRACE(g.id);
        // A whole week never ends on today, so end equal to today marks the week so far, which is
        // kept even for a goal whose first week is still ahead.
        auto expected = slowWeeks(today, [&](const std::string& monday, const std::string& end) {
          // A goal's view leaves out the weeks before its own first week.
          return monday < dates::weekStart(g.startDate) && end != today
                     ? std::nullopt
                     : slow.goalScore(g, monday, end);
        });
        // The cache's goal view is dereferenced, so sync must provide one for every goal, later
        // and done ones included.
        expectSame(*cache.goalView(g.id), expected);
        expectSame(goalView(index, g, today), expected);
      }
      for (const char* id : {"healthy", "people", "money", "better"}) {
        SCOPED_TRACE(id);
        auto expected = slowWeeks(today, [&](const std::string& monday, const std::string& end) {
          return slow.scorecardScore(id, monday, end);
        });
        expectSame(cache.scorecardView(id), expected);
        expectSame(scorecardView(index, id, today), expected);
      }
      auto overall = slowWeeks(today, [&](const std::string& monday, const std::string& end) {
        return slow.overallScore(monday, end);
      });
      expectSame(cache.overallView(), overall);
      expectSame(overallView(index, today), overall);
    }
  }
}

}  // namespace
}  // namespace tovrika::scoring
