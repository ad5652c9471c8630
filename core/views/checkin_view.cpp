/*
 * Builds the check-in dialog's JSON. checkInView picks the measures to list: the one asked for,
 * every measure of an active goal when asked anyway, or the due ones. It then groups them under
 * their goals in Home's goal order. One pass over the check-ins in readingsOf gives each listed
 * measure its latest reading and the chosen day's total, and rowJson turns a measure into a row
 * from those readings, the cache's index and pace, and the week that starts on today's Monday. Due
 * measures, week results and paces are all read from the cache.
 */
#include "views/checkin_view.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "plan/dates.h"
#include "plan/scorecards.h"
#include "scoring/home.h"
#include "scoring/pace.h"
#include "scoring/quick_amounts.h"
#include "scoring/week_result.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::views {
namespace {

using Json = nlohmann::json;

// Kinds whose rows are marked summed and may show a total for the chosen day.
bool isSummed(const std::string& kind) {
  return kind == "howOften" || kind == "howMuch" || kind == "stayUnder";
}

// Rows whose control needs the whole width of the dialog.
bool isWide(const std::string& kind) {
  return kind == "howMuch" || kind == "howItFeels";
}

// Only the first byte is changed; the rest of the text is left as it is.
std::string capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// Used to fit the days-left words after a comma in the week line.
std::string lowered(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// "today", "yesterday" or "on Mar 4", as the labels of a row read.
std::string dayWordOf(const std::string& date, const std::string& today,
                      const std::string& yesterday) {
  if (date == today) return "today";
  if (date == yesterday) return "yesterday";
  return "on " + dates::shortDate(date);
}

// Per way to know, from one pass over the check-ins: the latest reading (the latest date, and
// on it the one saved last) and the total of the chosen day.
struct Readings {
  // Null until the measure's first check-in is seen; it points into plan.checkIns, so the plan
  // must outlive the map.
  const plan::CheckIn* latest = nullptr;
  double dayTotal = 0;
  bool onDay = false;
};

std::unordered_map<std::string, Readings> readingsOf(const plan::Plan& plan,
                                                     const std::set<std::string>& listed,
                                                     const std::string& date) {
  std::unordered_map<std::string, Readings> out;
  for (const auto& c : plan.checkIns) {
    if (listed.count(c.measureId) == 0) continue;
    Readings& r = out[c.measureId];
    // The >= on at lets a later entry with the same date and time win, so among exact ties the one
    // later in the plan's list is taken; check-ins at 100 and 200 on the same date keep the one at
    // 200.
    if (r.latest == nullptr || c.date > r.latest->date ||
        (c.date == r.latest->date && c.at >= r.latest->at)) {
      r.latest = &c;
    }
    // dayTotal sums every check-in on the chosen date, whether or not that date holds the latest
    // reading.
    if (c.date == date) {
      r.dayTotal += c.value;
      r.onDay = true;
    }
  }
  return out;
}

// The week-so-far line; a one-time thing not yet done also says how long is left.
std::string weekWords(scoring::ScoringCache& cache, const plan::Measure& measure,
                      const plan::Goal& goal, const std::string& today, const std::string& monday) {
  const auto result = scoring::weekResult(measure, cache.index(), monday, {today, goal.endDate});
  std::string words = scoring::thisWeekWords(measure, result);
  // A doneOrNot measure with an actual of at least 1 counts as done and gets no days-left words;
  // any other kind returns the plain week line here too.
  if (measure.kind != "doneOrNot" || result.actual.value_or(0) >= 1) return words;
  const auto* pace = cache.pace(goal.id);
  if (pace == nullptr) return words;
  // Without a pace in the cache the line stays bare; the goal counts as ended when today is past
  // its end date, compared as date strings.
  return words + ", " + lowered(scoring::daysLeftWords(pace->daysLeft, today > goal.endDate));
}

// Only howMuch measures get quick amounts. Money shows its formatted amount after the plus and
// other units a bare number, while the label always uses the formatted amount with its unit.
Json quickAmountsJson(const plan::Measure& measure) {
  Json out = Json::array();
  if (measure.kind != "howMuch") return out;
  const bool money = scoring::isDollarUnit(measure.unit);
  for (double amount : scoring::quickAmounts(measure)) {
    const std::string written = scoring::formatAmount(amount, measure.unit);
    out.push_back({{"amount", amount},
                   {"text", "+" + (money ? written : scoring::formatNumber(amount))},
                   {"label", "Add " + written}});
  }
  return out;
}

Json rowJson(scoring::ScoringCache& cache, const plan::Measure& measure, const plan::Goal& goal,
             const Readings* readings, const CheckInChoice& choice, const std::string& dayWord,
             const std::string& monday) {
  const std::string unit = text::trim(measure.unit);
  // The chosen day falls before the goal starts; such a row is never wide and gets a line asking
  // for a later day.
  const bool notStarted = choice.date < goal.startDate;
  const scoring::MeasureCheckIns* indexed = cache.index().checkInsOf(measure.id);
  // readings is null when the measure has no check-in at all.
  const plan::CheckIn* latest = readings ? readings->latest : nullptr;
  const std::string week = weekWords(cache, measure, goal, choice.today, monday);

  Json row = {{"measureId", measure.id},
              {"kind", measure.kind},
              {"label", measure.label},
              {"unit", unit},
              {"unitWord", scoring::isDollarUnit(measure.unit) ? "dollars" : unit},
              {"weekWords", week},
              {"summed", isSummed(measure.kind)},
              {"wide", isWide(measure.kind) && !notStarted},
              {"done", indexed != nullptr && indexed->hasDone},
              {"latest", nullptr},
              {"latestText", nullptr},
              {"readingLine", nullptr},
              {"dayTotal", nullptr},
              {"notStarted", nullptr},
              {"quickAmounts", quickAmountsJson(measure)}};
  if (latest != nullptr) {
    row["latest"] = latest->value;
    row["latestText"] = scoring::formatNumber(latest->value);
  }
  if (measure.kind == "moveNumber") {
    const std::string target = scoring::targetWords(measure, goal.endDate);
    row["readingLine"] = latest == nullptr
                             ? target + "."
                             : target + ". Last reading on " + dates::shortDate(latest->date) + ".";
  }
  // A day total appears only for summed per-day measures with at least one check-in on the chosen
  // day, led by the capitalised day word, as in "Yesterday: " and the formatted amount.
  if (isSummed(measure.kind) && measure.period == "day" && readings && readings->onDay) {
    row["dayTotal"] =
        capitalised(dayWord) + ": " + scoring::formatAmount(readings->dayTotal, measure.unit);
  }
  // Saved for a day before this week: the week's line would not show it.
  row["savedLine"] = choice.date < monday
                         ? "Saved for " + dates::shortDate(choice.date) + ", in an earlier week"
                         : week;
  if (notStarted) {
    row["notStarted"] =
        "This goal starts " + dates::shortDate(goal.startDate) + ". Pick a later day.";
  }
  return row;
}

}  // namespace

// Keeps the plan's order of measures; measures of goals in any other state, or of goals not in the
// plan, are left out.
std::vector<std::string> candidateMeasureIds(const plan::Plan& plan) {
  std::set<std::string> active;
  for (const auto& goal : plan.goals) {
    if (goal.state == "active") active.insert(goal.id);
  }
  std::vector<std::string> out;
  for (const auto& measure : plan.measures) {
    if (active.count(measure.goalId)) out.push_back(measure.id);
  }
  return out;
}

Json checkInView(scoring::ScoringCache& cache, const plan::Plan& plan,
                 const CheckInChoice& choice) {
  const std::string yesterday = dates::addDays(choice.today, -1);
  const std::string dayWord = dayWordOf(choice.date, choice.today, yesterday);
  const std::string monday = dates::weekStart(choice.today);
  const std::vector<std::string> candidates = candidateMeasureIds(plan);

  // Taken once when the dialog opens, so a row stays while it is checked in and stops being
  // due; in the plan's order.
  std::vector<std::string> due;
  // A due list passed in is kept exactly; otherwise, unless one measure is asked for, the due ids
  // are read from the cache and put in the candidates' order. The one-measure dialog leaves due
  // empty.
  if (choice.due) {
    due = *choice.due;
  } else if (!choice.measureId) {
    const auto dueNow = scoring::dueMeasureIds(cache);
    const std::set<std::string> dueSet(dueNow.begin(), dueNow.end());
    for (const auto& id : candidates) {
      if (dueSet.count(id)) due.push_back(id);
    }
  }

  // The one-measure dialog lists its measure; asking anyway wins over an empty due list.
  std::vector<std::string> ids;
  if (choice.measureId) {
    ids = {*choice.measureId};
  } else if (choice.anyway) {
    ids = candidates;
  } else {
    ids = due;
  }

  // Rows grouped by goal, in Home's goal order; measures or goals removed meanwhile are
  // dropped (a goal in any state counts for the one-measure dialog).
  std::map<std::string, const plan::Measure*> measures;
  // Keyed by id; when two measures share an id the later one is kept.
  for (const auto& measure : plan.measures) measures[measure.id] = &measure;
  std::vector<const plan::Goal*> order;
  for (const auto& goal : plan.goals) order.push_back(&goal);
  // stable_sort keeps the plan's order among goals that homeGoalBefore ranks equal.
  std::stable_sort(order.begin(), order.end(), scoring::homeGoalBefore);
  std::map<std::string, std::vector<const plan::Measure*>> byGoal;
  std::set<std::string> listed;
  // Ids not in the plan are skipped; a measure whose goal has gone still lands in byGoal but gets
  // no group, since the loop below walks only goals in the plan.
  for (const auto& id : ids) {
    auto found = measures.find(id);
    if (found == measures.end()) continue;
    byGoal[found->second->goalId].push_back(found->second);
    listed.insert(id);
  }
  const auto readings = readingsOf(plan, listed, choice.date);
  const auto scorecards = plan::effectiveScorecards(plan.scorecards);

  Json groups = Json::array();
  std::size_t rowCount = 0;
  // firstDay starts at today and moves back to the earliest start date among the goals that get
  // rows.
  std::string firstDay = choice.today;
  std::string singleGoalName;
  for (const plan::Goal* goal : order) {
    auto rows = byGoal.find(goal->id);
    if (rows == byGoal.end()) continue;
    std::string scorecardName;
    // When several scorecards share the goal's id the last wins; no match leaves the name empty.
    for (const auto& scorecard : scorecards) {
      if (scorecard.id == goal->scorecardId) scorecardName = scorecard.name;
    }
    Json list = Json::array();
    for (const plan::Measure* measure : rows->second) {
      auto found = readings.find(measure->id);
      list.push_back(rowJson(cache, *measure, *goal,
                             found == readings.end() ? nullptr : &found->second, choice, dayWord,
                             monday));
    }
    rowCount += rows->second.size();
    firstDay = std::min(firstDay, goal->startDate);
    // The first goal in Home order gives the one-measure dialog its subtitle.
    if (singleGoalName.empty()) singleGoalName = goal->name;
    groups.push_back({{"goalId", goal->id},
                      {"goalName", goal->name},
                      {"scorecardName", scorecardName},
                      {"rows", std::move(list)}});
  }

  const std::string subtitle =
      choice.measureId ? singleGoalName
                       : dates::weekdayName(choice.today) + ", " + dates::shortDate(choice.today);
  // earlierWeek flags a chosen date before this week's Monday, and hasCandidates counts every
  // active goal's measure, not only the ones listed.
  return {{"today", choice.today},
          {"yesterday", yesterday},
          {"date", choice.date},
          {"dayWord", dayWord},
          {"subtitle", subtitle},
          {"firstDay", firstDay},
          {"earlierWeek", choice.date < monday},
          {"hasCandidates", !candidates.empty()},
          {"due", due},
          {"groups", std::move(groups)},
          {"rowCount", rowCount}};
}

}  // namespace tovrika::views
