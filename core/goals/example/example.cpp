/*
 * Builds a filled-in sample plan for a given today. It holds a profile, the example goals with
 * their actions, measures and generated check-ins, and fixed to-dos, journal entries, lists,
 * keepsakes, points and past reviews. Dates are placed relative to today and timestamps relative
 * to the clock's current milliseconds, so the plan always looks recent. Grower draws every varying
 * number from one seeded generator in a fixed order across all goals, so the same today and goal
 * list give the same dates, values and ids.
 */
#include "goals/example/example.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "goals/example/example_goals.h"
#include "goals/example/mulberry32.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "support/clock.h"

namespace tovrika::goals {
namespace {

using plan::Text;
using Days = std::vector<dates::DateString>;

// A fixed seed means the draws, and so the check-ins, depend only on today and the goal list.
constexpr std::uint32_t kSeed = 20261012;
// Milliseconds in a day, to match the clock's millisecond timestamps.
constexpr double kDay = 86400000.0;
constexpr double kWeek = 7 * kDay;
// Check-ins go back at most this many weeks before the current one.
constexpr int kMostWeeks = 14;

// Halves go up, also below zero, as everywhere in the plan's numbers.
double roundHalfUp(double x) {
  // For example, 2.5 becomes 3 and -2.5 becomes -2.
  return std::floor(x + 0.5);
}
double held(double x, double low, double high) {
  return std::max(low, std::min(x, high));
}
// For example, 3.3 doubles to 6.6, rounds to 7 and halves to 3.5.
double toHalf(double x) {
  return roundHalfUp(x * 2) / 2;
}
// For example, 1012 divides to 202.4, rounds to 202 and gives 1010.
double toFive(double x) {
  return roundHalfUp(x / 5) * 5;
}

// Each new digit goes at the front, so 0 gives "0" and 36 gives "10".
std::string base36(int n) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[n % 36]);
    n /= 36;
  } while (n > 0);
  return out;
}

// Grows the generated part of the plan. Every random number comes from one generator, and
// the draws are taken in one fixed order, so the order of the calls below is part of what
// the plan is: reordering two draws changes every check-in after them.
class Grower {
 public:
  // monday_ is the start of today's week, and every goal start and weekly slice is counted back
  // from it.
  Grower(plan::Plan& plan, std::string_view today, double now)
      : plan_(plan), today_(today), monday_(dates::weekStart(today)), now_(now) {}

  // Goal ids are "sg-" and the source key, and helps keys map to goal ids the same way. The start
  // falls on a Monday startedWeeksAgo weeks back, and the end comes a whole number of weeks later,
  // with the week count cut to an integer. Actions are added before measures, and each measure's
  // check-ins come right after that measure, so the draws follow this order.
  void addGoal(const ExampleGoal& source, int rank) {
    const Text goalId = "sg-" + source.key;
    const Text start = dates::addDays(monday_, -7LL * source.startedWeeksAgo);

    plan::Goal goal;
    goal.id = goalId;
    goal.scorecardId = source.scorecardId;
    goal.alsoIn = source.alsoIn;
    goal.area = source.area;
    goal.name = source.name;
    goal.want = source.want;
    goal.why = source.why;
    goal.startDate = start;
    goal.endDate = dates::addDays(start, 7LL * static_cast<long long>(source.weeks));
    goal.rhythm = source.rhythm;
    goal.rank = rank;
    goal.state = "active";
    goal.libraryId = source.libraryId;
    // helps stays unset, not empty, when the source lists none.
    if (!source.helps.empty()) {
      goal.helps.emplace();
      for (const Text& key : source.helps) goal.helps->push_back("sg-" + key);
    }
    goal.createdAt = now_ - source.startedWeeksAgo * kWeek;
    plan_.goals.push_back(goal);

    for (std::size_t k = 0; k < source.actions.size(); ++k) {
      addAction(source.actions[k], source.key, start, k);
    }
    for (std::size_t k = 0; k < source.measures.size(); ++k) {
      plan::Measure measure;
      // Only the draft part of the measure is copied; its id and goal are set next.
      static_cast<plan::DraftMeasure&>(measure) = source.measures[k].measure;
      measure.id = "sm-" + source.key + "-" + std::to_string(k);
      measure.goalId = goalId;
      plan_.measures.push_back(measure);
      addWeeks(measure, source.measures[k], source.startedWeeksAgo);
    }
  }

 private:
  double draw() { return random_.next(); }
  // For draws in [0, 1), this gives an offset of at most spread on either side of zero.
  double noise(double spread) { return (2 * draw() - 1) * spread; }

  // n days taken one by one at random from what is left, then put back in date order.
  Days pick(Days days, double n) {
    Days picked;
    for (int i = 0; i < n && !days.empty(); ++i) {
      // Each pick takes one draw and scales it to the days still left. Picking stops early, taking
      // fewer draws, once the days run out.
      auto at = static_cast<std::size_t>(std::floor(draw() * static_cast<double>(days.size())));
      picked.push_back(days[at]);
      days.erase(days.begin() + static_cast<std::ptrdiff_t>(at));
    }
    std::sort(picked.begin(), picked.end());
    return picked;
  }

  void checkIn(const plan::Measure& measure, const Text& date, double value) {
    plan::CheckIn entry;
    // One counter serves every measure, so check-in ids run in the order they are made, and every
    // check-in shares now_ as its time.
    entry.id = "sc" + base36(counter_++);
    entry.measureId = measure.id;
    entry.date = date;
    entry.value = value;
    entry.at = now_;
    plan_.checkIns.push_back(entry);
  }

  void addAction(const ExampleAction& source, const Text& key, const Text& start, std::size_t k) {
    plan::MeAction action;
    action.id = "sa-" + key + "-" + std::to_string(k);
    action.goalId = "sg-" + key;
    action.text = source.text;
    action.kind = source.kind;
    action.repeat = source.repeat;
    // Only tasks marked done count as done, and each gets a single done date three days after the
    // goal's start.
    action.done = source.kind == "task" && source.done;
    if (action.done) {
      action.doneDates.push_back(dates::addDays(start, 3));
    } else if (source.kind == "habit") {
      // A habit that is not done gets yesterday and the day before, each kept when its draw is
      // over 0.35. Tasks take no draws here.
      for (long long back : {1, 2}) {
        if (draw() > 0.35) action.doneDates.push_back(dates::addDays(today_, -back));
      }
    }
    action.order = static_cast<double>(k);
    action.createdAt = now_;
    plan_.actions.push_back(action);
  }

  void addWeeks(const plan::Measure& measure, const ExampleMeasure& shape, int startedWeeksAgo) {
    // Fills at most the current week and the fourteen before it, oldest first, even for goals that
    // started earlier.
    const int most = std::min(kMostWeeks, startedWeeksAgo);
    for (int i = most; i >= 0; --i) {
      const Text first = dates::addDays(monday_, -7LL * i);
      // Past weeks run Monday to Sunday, and the current week stops at today.
      const Days days = dates::datesFrom(first, i == 0 ? today_ : dates::addDays(first, 6));
      // share climbs evenly from 0 in the oldest week to 1 in the current one; with four past
      // weeks it is 0, 0.25, 0.5, 0.75, 1. level follows the shape from from to to, plus one noise
      // draw per week.
      const double share = most == 0 ? 1.0 : static_cast<double>(most - i) / most;
      const double level = shape.from + (shape.to - shape.from) * share + noise(shape.noise);
      // part is how much of the week is covered, so a current week of three days gives 3/7 and
      // scales weekly totals down.
      const double part = static_cast<double>(days.size()) / 7;
      addWeek(measure, shape, days, i, share, level, part);
    }
  }

  void addWeek(const plan::Measure& m, const ExampleMeasure& shape, const Days& days, int i,
               double share, double level, double part) {
    const double target = m.target;
    const auto count = static_cast<double>(days.size());
    // Weekly counts are days with a check-in of 1, and the current week adds no spread, so it
    // takes no draw. For example, target 4, level 0.8, a full week and spread 0.1 give round(3.3)
    // = 3 days, capped at the days available and at one more than the target.
    if (m.kind == "howOften" && m.period == "week") {
      const double spread = i == 0 ? 0 : noise(0.3);
      const double n =
          held(roundHalfUp(target * level * part + spread), 0, std::min(count, target + 1));
      for (const Text& day : pick(days, n)) checkIn(m, day, 1);
      // A past week with no days sometimes records an explicit 0 on its last day, and the draw is
      // taken only in that case.
      if (n == 0 && i != 0 && draw() > 0.5) checkIn(m, days.back(), 0);
    } else if (m.kind == "howOften") {
      for (const Text& day : days) {
        if (draw() > 0.2) checkIn(m, day, held(roundHalfUp(target * level), 0, target + 1));
      }
    } else if (m.kind == "howMuch" && m.period == "day") {
      for (const Text& day : days) {
        if (draw() < 0.14) continue;
        const double amount = target * held(level + noise(0.12), 0.2, 1.3);
        checkIn(m, day, m.unit == "hours" ? toHalf(amount) : roundHalfUp(amount));
      }
    } else if (m.kind == "howMuch") {
      // For weekly amounts, the total is split evenly over 0 to 3 days, and targets of 10 or more
      // land on one day. For example, target 3, level 1 and a full week give total 3, then round(3
      // / 1.5) = 2 days of 1.5 each.
      const double total = target * held(level, 0, 1.4) * part;
      const double wanted = total <= 0.2   ? 0
                            : target >= 10 ? 1
                                           : held(roundHalfUp(total / 1.5), 1, 3);
      const Days picked = pick(days, std::max(wanted, total > 0.2 ? 1.0 : 0.0));
      for (const Text& day : picked) {
        const double each = total / static_cast<double>(picked.size());
        checkIn(m, day, m.unit == "dollars" ? toFive(each) : toHalf(each));
      }
    } else if (m.kind == "stayUnder") {
      // For weekly limits, the total is at most three times the limit and goes over 1 to 3 days.
      // Each day but the last gets ceil(total / days) or whatever is left, and the last takes the
      // rest. For example, total 5 uses ceil(2.5) = 3 days and logs 2, 2 and 1, while a total of 0
      // logs one 0 on a random day.
      const double total = held(roundHalfUp(target * level * part), 0, 3 * target);
      const Days picked = pick(days, total == 0 ? 1 : held(std::ceil(total / 2), 1, 3));
      double rest = total;
      for (std::size_t k = 0; k < picked.size(); ++k) {
        const double got =
            k + 1 == picked.size()
                ? rest
                : std::min(rest, std::ceil(total / static_cast<double>(picked.size())));
        checkIn(m, picked[k], got);
        rest -= got;
      }
    } else if (m.kind == "moveNumber") {
      const double start = m.start.value_or(0);
      // A second noise draw, separate from level, sets how far the reading has moved from start
      // toward target, held between none and all of the way.
      const double reached =
          held(shape.from + (shape.to - shape.from) * share + noise(shape.noise), 0, 1);
      const double reading = start + (target - start) * reached;
      // The reading is logged on the week's sixth day when there is one, otherwise on its last
      // day.
      checkIn(m, days.size() >= 6 ? days[5] : days.back(),
              m.unit == "dollars" ? toFive(reading) : roundHalfUp(reading));
    } else if (m.kind == "howItFeels") {
      // Ratings snap to multiples of 20 between 20 and 100. For example, target 80 and level 0.9
      // give 72 / 20 = 3.6, which rounds to 4, so 80. The rating is logged on the fifth day when
      // there is one.
      const double rating = held(roundHalfUp(target * level / 20) * 20, 20, 100);
      checkIn(m, days.size() >= 5 ? days[4] : days.back(), rating);
    }
    // "doneOrNot": the exam is still ahead, so it has no check-ins at all.
  }

  plan::Plan& plan_;
  const Text today_, monday_;
  const double now_;
  Mulberry32 random_{kSeed};
  // The counter runs across all goals, since one Grower serves the whole plan.
  int counter_ = 0;
};

struct FixedMeDo {
  const char* id;
  const char* item;
  plan::Opt<Text> description;
  plan::Opt<long long> due;  // days from today
  double priority;
  plan::List<Text> scorecards;
  plan::Opt<Text> goalId, motivation, ifNot;
  double createdDaysAgo;
  // Set only for to-dos already done, and its presence alone marks the to-do as done.
  plan::Opt<double> doneDaysAgo;
};

// Fixed to-dos. Due dates are counted in days from today, with negative ones already past, and
// rows without a due value get no due date.
void addMeDos(plan::Plan& plan, std::string_view today, double now) {
  const std::nullopt_t none = std::nullopt;
  const FixedMeDo rows[] = {
      {"sd-1",
       "Book the exam date",
       "Pick a Saturday in the next five weeks.",
       1,
       9,
       {"better", "money"},
       "sg-certificate",
       "A date on the calendar makes it real",
       "The certificate slips another quarter",
       5,
       none},
      {"sd-2",
       "Order the crib mattress",
       "Firm, fitted, and it has to arrive before the 20th.",
       3,
       10,
       {"people", "money"},
       none,
       "A safe place for the baby to sleep",
       "We are scrambling the week she arrives",
       4,
       none},
      {"sd-3",
       "Call Mom back",
       none,
       0,
       7,
       {"people"},
       "sg-family",
       "She asked about the weekend",
       "Another week goes by",
       2,
       none},
      {"sd-4",
       "Renew the car registration",
       none,
       -2,
       6,
       {"money"},
       none,
       none,
       "A late fee",
       9,
       none},
      {"sd-5",
       "Get rice and saffron for Sunday dinner",
       none,
       none,
       5,
       {"people"},
       none,
       "Sunday dinner with the family",
       "I break a promise",
       1,
       none},
      {"sd-6",
       "Schedule my yearly checkup",
       none,
       9,
       6,
       {"healthy"},
       none,
       "Catch small things early",
       none,
       6,
       none},
      {"sd-7", "Return the library books", none, none, 3, {"better"}, none, none, none, 7, 1},
  };
  for (const FixedMeDo& row : rows) {
    plan::MeDo meDo;
    meDo.id = row.id;
    meDo.item = row.item;
    meDo.description = row.description;
    if (row.due) meDo.due = dates::addDays(today, *row.due);
    meDo.priority = row.priority;
    meDo.scorecards = row.scorecards;
    meDo.goalId = row.goalId;
    meDo.motivation = row.motivation;
    meDo.ifNot = row.ifNot;
    meDo.done = row.doneDaysAgo.has_value();
    // Done and created times are counted back from now in whole days of milliseconds.
    if (row.doneDaysAgo) meDo.doneAt = now - *row.doneDaysAgo * kDay;
    meDo.createdAt = now - row.createdDaysAgo * kDay;
    plan.meDos.push_back(meDo);
  }
}

// Each entry is dated daysAgo days before today, and its creation time is the same number of days
// before now.
void addJournal(plan::Plan& plan, std::string_view today, double now) {
  struct Row {
    const char* id;
    long long daysAgo;
    const char* goalId;
    double mood;
    const char* text;
  };
  const Row rows[] = {
      {"sj-1", 1, "sg-exercise", 5,
       "Ran before work for the first time in months. Slow, but I did not stop. The whole day "
       "felt lighter."},
      {"sj-2", 3, "sg-certificate", 2,
       "Skipped studying again. I keep saying I will do it after dinner and then I am too "
       "tired. Mornings might work better."},
      {"sj-3", 6, "sg-family", 4,
       "Long call with my sister. We talked for an hour about nothing in particular, which is "
       "exactly what I needed."},
      {"sj-4", 10, "sg-fund", 5,
       "The cushion passed a thousand dollars this week. A year ago that number was zero."},
  };
  for (const Row& row : rows) {
    plan::JournalEntry entry;
    entry.id = row.id;
    entry.date = dates::addDays(today, -row.daysAgo);
    entry.text = row.text;
    entry.goalId = row.goalId;
    entry.mood = row.mood;
    entry.createdAt = now - static_cast<double>(row.daysAgo) * kDay;
    plan.journal.push_back(entry);
  }
}

void addListsAndKeepsakes(plan::Plan& plan, double now) {
  plan::PlanList books;
  books.id = "sl-1";
  books.name = "Books to read";
  books.lines = {{"sl-1a", "The one Priya recommended about habits", false},
                 {"sl-1b", "A good novel for the trip", false},
                 {"sl-1c", "Exam study guide, chapters 6 to 9", true}};
  books.createdAt = now;
  plan::PlanList doctor;
  doctor.id = "sl-2";
  doctor.name = "Questions for the doctor";
  doctor.lines = {{"sl-2a", "Is my resting heart rate where it should be?", false},
                  {"sl-2b", "How much sleep do I really need?", false}};
  doctor.createdAt = now;
  // This assignment replaces any lists the plan held, while the keepsakes below are appended
  // instead.
  plan.lists = {books, doctor};

  const std::pair<const char*, const char*> keepsakes[] = {
      {"smo-1", "The person I want to be is built on ordinary Tuesdays."},
      {"smo-2", "Dad walked every evening until he was 80. Start now."},
      {"smo-3", "Progress I can see: 1,100 dollars saved, four runs last week."},
  };
  for (const auto& keepsake : keepsakes) {
    plan::Keepsake entry;
    entry.id = keepsake.first;
    entry.kind = "note";
    entry.text = keepsake.second;
    entry.createdAt = now;
    plan.motivation.push_back(entry);
  }
}

}  // namespace

plan::Plan buildExamplePlan(std::string_view today) {
  // Times come from the clock at call time, so those differ between builds, while dates, values
  // and ids repeat for the same today.
  const double now = clock::nowMillis();
  const Text monday = dates::weekStart(today);
  plan::Plan plan = plan::newPlan();
  plan.updatedAt = 0;
  plan.isSample = true;

  plan.profile.name = "Jordan";
  plan.profile.mission =
      "To build a steady, generous life and help the people around me do the same.";
  plan.profile.vision =
      "In five years I am healthy, out of debt, and doing work that helps people.";
  plan.profile.onboardingDone = true;
  plan.profile.scorecardsSetUp = {"healthy", "people", "money", "better"};
  // The profile's creation time reaches as far back as the oldest filled check-in week.
  plan.profile.createdAt = now - kMostWeeks * kWeek;

  Grower grower(plan, today, now);
  for (std::size_t g = 0; g < exampleGoals().size(); ++g) {
    const ExampleGoal& source = exampleGoals()[g];
    // rank is the goal's 1-based place among goals of the same scorecard, in list order;
    // scorecards healthy, money, healthy give ranks 1, 1, 2.
    int rank = 1;
    for (std::size_t earlier = 0; earlier < g; ++earlier) {
      if (exampleGoals()[earlier].scorecardId == source.scorecardId) ++rank;
    }
    // Goals pass through the one Grower in list order, so reordering or adding an example goal
    // changes the draws of every goal after it.
    grower.addGoal(source, rank);
  }

  addMeDos(plan, today, now);
  addJournal(plan, today, now);
  addListsAndKeepsakes(plan, now);
  plan::PointsEntry points;
  points.id = "sp-1";
  points.reason = "Example activity";
  points.amount = 240;
  points.at = now;
  plan.points = {points};
  // Reviews are recorded for the Mondays two, three and four weeks before this week's Monday.
  for (int weeksBack : {2, 3, 4})
    plan.reviewsDone.push_back(dates::addDays(monday, -7LL * weeksBack));
  plan.assessment.clear();
  return plan;
}

// Builds the plan for today's date from the dates module.
plan::Plan buildExamplePlan() {
  return buildExamplePlan(dates::todayDate());
}

}  // namespace tovrika::goals
