/*
 * Raises a weekly nudge to check in when at least one check-in is due and none has been logged for
 * kNudgeAfterDays days. dueCount counts due measures across the active goals. latestCheckIn finds
 * the most recent check-in day on or before today. The lapse is measured from that day, or from
 * the earliest active goal's start when there is none, and the card's only option is a "none"
 * change that opens the check-in.
 */
#include <algorithm>
#include <optional>

#include "guidance/kinds.h"
#include "guidance/proposal_text.h"
#include "plan/dates.h"
#include "scoring/day_number.h"
#include "scoring/due.h"

namespace tovrika::guidance {
namespace {

// Fewer days than this since the last check-in (or since the start) is no lapse yet.
constexpr long long kNudgeAfterDays = 3;

int dueCount(const RunContext& context) {
  int count = 0;
  // The count is per measure, so one goal with three due measures counts as three.
  for (const auto& entry : context.active) {
    for (const auto& measure : context.index->measuresOf(entry.goal->id)) {
      if (scoring::isCheckInDue(*context.index, measure, *entry.goal, context.today)) ++count;
    }
  }
  return count;
}

std::optional<std::string> latestCheckIn(const RunContext& context) {
  const auto& days = context.index->checkInDays;
  // upper_bound needs checkInDays in ascending order. Check-in days after today are ignored.
  auto after = std::upper_bound(days.begin(), days.end(), scoring::dayNumber(context.today));
  if (after == days.begin()) return std::nullopt;
  return scoring::dateOfDay(*(after - 1));
}

}  // namespace

void raiseCheckInNudge(const RunContext& context, Admission& admission) {
  const int due = dueCount(context);
  if (due == 0) return;
  const auto latest = latestCheckIn(context);
  // With no check-in at all, the lapse runs from the day the earliest goal started.
  std::optional<std::string> earliestStart;
  // Start dates are compared as strings to find the earliest one.
  for (const auto& entry : context.active) {
    if (!earliestStart || entry.goal->startDate < *earliestStart) {
      earliestStart = entry.goal->startDate;
    }
  }
  // due being above zero means at least one active goal exists, so earliestStart is set whenever
  // no check-in is.
  const std::string reference = latest ? *latest : earliestStart.value_or(context.today);
  const long long days = dates::daysBetween(reference, context.today);
  // For example, a last check-in three days ago nudges, and one two days ago does not.
  if (days < kNudgeAfterDays) return;
  // One key per week, so the nudge is offered at most under one key each week.
  const std::string key = "nudge:" + context.week;
  if (!admission.admissible("checkInNudge", key)) return;

  const std::string phrase =
      std::to_string(due) + (due == 1 ? " check-in is due" : " check-ins are due");
  Candidate candidate;
  candidate.kind = "checkInNudge";
  candidate.key = key;
  candidate.title = "Time for a check-in";
  // The reason differs when nothing has ever been logged: it states the due phrase capitalised,
  // with no day count.
  candidate.reason = latest ? "Your last check-in was " + std::to_string(days) + " days ago and " +
                                  phrase + ", so one tap each brings your scores up to date."
                            : capitalised(phrase) +
                                  " and none is logged yet, so one tap each gets your scores "
                                  "started.";
  plan::Change none;
  none.type = "none";
  candidate.options.push_back({"Check in now", std::move(none)});
  admission.add(std::move(candidate));
}

}  // namespace tovrika::guidance
