/*
 * Sums up how a goal's whole run went. runWeeks lists the week starts from the start date's week
 * while each week's seventh day is not after the end date. runSummary scores each of those weeks,
 * capped at the end date, to get the average, the number of scored weeks, the longest streak at
 * Good or better, and one line per measure. runSentence then turns that summary into the closing
 * sentence shown to the user.
 */
#include "guidance/run_summary.h"

#include <algorithm>

#include "goals/reader/letters.h"
#include "plan/dates.h"
#include "scoring/levels.h"
#include "scoring/week_result.h"
#include "scoring/week_scores.h"
#include "scoring/words.h"

namespace tovrika::guidance {
namespace {

using scoring::formatAmount;

// One sentence for a measure from its weekly actuals over the run (weeks without one left out).
std::string runLine(const plan::Measure& measure, const std::vector<double>& actuals) {
  const std::string head = measure.label + ": ";
  if (measure.kind == "doneOrNot") {
    // Done if any week's actual reached 1, so a doneOrNot measure reports "done" or "not done"
    // even with no check-ins.
    const bool done = std::any_of(actuals.begin(), actuals.end(), [](double a) { return a >= 1; });
    return head + (done ? "done" : "not done");
  }
  if (actuals.empty()) return head + "no check-ins";
  if (measure.kind == "moveNumber") {
    // moveNumber reports the latest week that has an actual, not an average. For example, actuals
    // 3, 5 and 4 are shown as 4 at the end.
    std::string line = head + formatAmount(actuals.back(), measure.unit) +
                       " at the end, aiming for " + formatAmount(measure.target, measure.unit);
    if (measure.start) line += " from " + formatAmount(*measure.start, measure.unit);
    return line;
  }
  double sum = 0;
  for (double actual : actuals) sum += actual;
  // Other kinds are averaged over the weeks that have an actual: 3, 4 and 5 give 4.
  const double average = sum / static_cast<double>(actuals.size());
  const std::string target = goals::reader::letters::firstLowered(scoring::targetWords(measure));
  if (measure.kind == "howItFeels") {
    return head + scoring::feelingWord(average) + " on average, aiming for " + target;
  }
  // Any period other than "day" is worded as a week.
  const char* per = measure.period == "day" ? " a day" : " a week";
  return head + formatAmount(average, measure.unit) + per + " on average, against " + target;
}

}  // namespace

std::vector<std::string> runWeeks(const plan::Goal& goal) {
  std::vector<std::string> weeks;
  const std::string first = dates::weekStart(goal.startDate);
  // A week is kept while its seventh day is not after the end. With Monday M as the first week and
  // an end of M+13, the weeks are M and M+7; with an end of M+12, only M is kept.
  for (std::string week = first; dates::addDays(week, 6) <= goal.endDate;
       week = dates::addDays(week, 7)) {
    weeks.push_back(week);
  }
  // A run shorter than its first week still gets that week, so weeks is never empty and
  // summary.weeks is at least 1.
  if (weeks.empty()) weeks.push_back(first);
  return weeks;
}

RunSummary runSummary(const scoring::ScoringIndex& index, const plan::Goal& goal) {
  RunSummary summary;
  const std::vector<std::string> weeks = runWeeks(goal);
  summary.weeks = static_cast<int>(weeks.size());
  double sum = 0;
  int run = 0;
  for (const auto& week : weeks) {
    // Scored through goal.endDate, so days after the end do not count toward the last week.
    const scoring::Score score = scoring::goalWeekScore(index, goal, week, goal.endDate);
    if (score) {
      sum += *score;
      ++summary.scored;
    }
    // The streak resets on an unscored week as well as on a low one. The score is rounded half up
    // before it is compared with kGoodOrBetter.
    run = score && scoring::roundHalfUp(*score) >= scoring::kGoodOrBetter ? run + 1 : 0;
    summary.bestRun = std::max(summary.bestRun, run);
  }
  if (summary.scored > 0) {
    summary.average = sum / summary.scored;
    // face is set only together with average, which runSentence relies on when it dereferences
    // both.
    summary.face = scoring::levelFor(*summary.average);
  }
  scoring::WeekOptions options;
  options.through = goal.endDate;
  options.goalEnd = goal.endDate;
  for (const auto& measure : index.measuresOf(goal.id)) {
    std::vector<double> actuals;
    for (const auto& week : weeks) {
      // Weeks with no actual are left out of the measure's list, not counted as zero.
      if (auto actual = scoring::weekResult(measure, index, week, options).actual) {
        actuals.push_back(*actual);
      }
    }
    summary.lines.push_back(runLine(measure, actuals));
  }
  return summary;
}

std::string runSentence(const plan::Goal& goal, const RunSummary& summary) {
  const std::string length =
      summary.weeks == 1 ? "one week" : scoring::countWords(summary.weeks, "week");
  // No average means no week of the run was scored.
  if (!summary.average) {
    return "You gave " + goal.name + " " + length +
           " and never checked in on it. That is an answer too: it may not be the goal for "
           "right now.";
  }
  std::string sentence = "You gave " + goal.name + " " + length + ". ";
  sentence += summary.weeks == 1 ? "It came out" : "Over them it came out";
  sentence += std::string(" ") + scoring::levelInfo(*summary.face)->word + " at " +
              scoring::scoreText(summary.average);
  // The check-in count appears only for runs longer than one week. The best run appears only for
  // runs longer than two weeks with a streak of at least two.
  if (summary.weeks > 1) {
    sentence += ", with check-ins in " + std::to_string(summary.scored) + " of " +
                std::to_string(summary.weeks) + " weeks";
  }
  if (summary.bestRun >= 2 && summary.weeks > 2) {
    sentence +=
        " and a best run of " + std::to_string(summary.bestRun) + " weeks at Good or better";
  }
  return sentence + ".";
}

}  // namespace tovrika::guidance
