/*
 * Builds two goal-page panels. adjustPanelJson either shows a waiting course correction with its
 * options, or offers fixed rows for adding a step, moving the date and, when a measure is given,
 * lowering its target; its text also notes a correction approved in the last fourteen days.
 * evaluatePanelJson, for a goal whose time is up, joins guidance's run summary with three closing
 * choices and the points for finishing. Helpers in the unnamed namespace word each proposal
 * option, its approval toast and the recent approval.
 */
#include "views/goal/panels.h"

#include "goals/reader/letters.h"
#include "guidance/run_summary.h"
#include "plan/dates.h"
#include "scoring/pace.h"
#include "scoring/words.h"

namespace tovrika::views::goal {
namespace {

using Json = nlohmann::json;

// An approved course correction keeps the panel's words on it for two weeks.
constexpr long long kAdjustedDays = 14;
// Seeing a goal through earns this much.
constexpr double kFinishedPoints = 25;

// A linear search. An absent id or an unknown id gives null, which optionDescription words as a
// plain target change.
const plan::Measure* panelMeasure(const plan::Plan& plan, const std::optional<std::string>& id) {
  if (!id) return nullptr;
  for (const auto& measure : plan.measures) {
    if (measure.id == *id) return &measure;
  }
  return nullptr;
}

// What approving an option would do, in the person's words; null for an option that does nothing.
Json optionDescription(const plan::Plan& plan, const plan::Goal& goal, const plan::Change& change) {
  // Each known change type gets its own sentence; unset text fields read as empty, so an addAction
  // with no text reads Adds "" to this goal's Me Actions.
  const std::string& type = change.type;
  if (type == "addAction")
    return "Adds \"" + change.text.value_or("") + "\" to this goal's Me Actions.";
  if (type == "moveDate") {
    return "Moves the end date from " + dates::shortDate(goal.endDate) + " to " +
           dates::shortDate(change.endDate.value_or("")) + ".";
  }
  if (type == "setTarget") {
    const plan::Measure* measure = panelMeasure(plan, change.measureId);
    // Without the measure or a new target there is nothing to compare, so a generic sentence is
    // used.
    if (!measure || !change.target) return "Changes my target.";
    // A copy with only the target replaced lets targetWords word the new target the same way as
    // the current one.
    plan::Measure changed = *measure;
    changed.target = *change.target;
    return "My target becomes " +
           goals::reader::letters::firstLowered(scoring::targetWords(changed, goal.endDate)) +
           ". It is " +
           goals::reader::letters::firstLowered(scoring::targetWords(*measure, goal.endDate)) +
           " now.";
  }
  if (type == "addMeDo") return "Adds the Me Do \"" + change.item.value_or("") + "\".";
  if (type == "addGoal") {
    return "Adds the goal \"" + (change.draft ? change.draft->name : std::string()) + "\".";
  }
  if (type == "batch") {
    // A batch counts its inner changes, or 0 when it has none.
    return "Makes " + std::to_string(change.changes ? change.changes->size() : 0) +
           " changes to my plan.";
  }
  if (type == "open") return "Opens the screen where you can decide.";
  // An unknown type gives null, read as no description.
  return nullptr;
}

// The toast once the option is approved and still fitted the plan.
std::string approvedToast(const plan::Change& change) {
  // Only addAction, moveDate and a setTarget carrying a target get their own toast; everything
  // else reads "Approved".
  if (change.type == "addAction") return "Me Action added";
  if (change.type == "moveDate")
    return "Date moved to " + dates::shortDate(change.endDate.value_or(""));
  if (change.type == "setTarget" && change.target) {
    return "My target is now " + scoring::formatNumber(*change.target);
  }
  return "Approved";
}

// "today", "yesterday" or "on Mar 9" for an approval within the last two weeks; else nothing.
std::optional<std::string> adjustedWhen(const plan::Plan& plan, const plan::Goal& goal,
                                        const std::string& today) {
  std::optional<plan::Moment> latest;
  // Keeps the latest decidedAt among this goal's approved course corrections; undecided ones are
  // skipped.
  for (const auto& proposal : plan.proposals) {
    if (proposal.kind != "courseCorrection" || proposal.goalId != goal.id ||
        proposal.state != "approved" || !proposal.decidedAt) {
      continue;
    }
    if (!latest || *proposal.decidedAt > *latest) latest = proposal.decidedAt;
  }
  if (!latest) return std::nullopt;
  // decidedAt is read as milliseconds and turned into a date.
  const std::string day = dates::dateOfMillis(static_cast<std::int64_t>(*latest));
  const long long ago = dates::daysBetween(day, today);
  // A date in the future (negative ago) or more than 14 days back shows nothing; exactly 14 days
  // back still shows "on" and the date.
  if (ago < 0 || ago > kAdjustedDays) return std::nullopt;
  if (ago == 0) return "today";
  if (ago == 1) return "yesterday";
  return "on " + dates::shortDate(day);
}

}  // namespace

const plan::Proposal* waitingCourseCorrection(const plan::Plan& plan, const std::string& goalId) {
  // The first waiting course correction in plan order wins; any others are ignored.
  for (const auto& proposal : plan.proposals) {
    if (proposal.state == "waiting" && proposal.kind == "courseCorrection" &&
        proposal.goalId == goalId) {
      return &proposal;
    }
  }
  return nullptr;
}

Json adjustPanelJson(scoring::ScoringCache& cache, const plan::Plan& plan, const plan::Goal& goal,
                     const plan::Measure* lowerTarget) {
  const std::string& today = cache.today();
  const plan::Proposal* waiting = waitingCourseCorrection(plan, goal.id);
  std::string text;
  // Text is chosen in order: a waiting proposal's reason, then a recent approval, then the
  // default.
  if (waiting) {
    text = waiting->reason;
  } else if (auto when = adjustedWhen(plan, goal, today)) {
    text =
        "You adjusted the route " + *when + ". Give it a little time, or make another change here.";
  } else {
    text = "Plans meet real life. Pick one change so this goal fits the weeks ahead.";
  }
  Json panel = {{"heading", "Adjust the route"},
                {"text", text},
                {"proposal", nullptr},
                {"rows", Json::array()}};
  // With a waiting proposal the panel returns here with its options only: rows stay empty and the
  // pace is not read.
  if (waiting) {
    Json options = Json::array();
    // Every option is offered here, fitting or not: approving one that no longer fits says so.
    for (const auto& option : waiting->options) {
      options.push_back({{"id", option.id},
                         {"label", option.label},
                         {"description", optionDescription(plan, goal, option.change)},
                         {"toast", approvedToast(option.change)}});
    }
    panel["proposal"] = {{"id", waiting->id},
                         {"chip", "Ostrel proposes"},
                         {"options", std::move(options)},
                         {"foot", "Nothing changes until you approve one."},
                         {"staleToast", "Nothing changed. That proposal no longer fits your plan."},
                         {"dismissToast", "Dismissed"}};
    return panel;
  }
  // The pace is dereferenced unchecked, so the cache must hold one for this goal.
  const scoring::Pace& pace = *cache.pace(goal.id);
  const bool ended = scoring::isEnded(goal, today);
  panel["rows"].push_back({{"action", "addAction"},
                           {"button", "Add a Me Action"},
                           {"line", "Give this goal one small next step."}});
  panel["rows"].push_back(
      {{"action", "moveDate"},
       {"button", "Move the date"},
       {"line",
        "Give it more time. It ends " + dates::shortDate(goal.endDate) + " now, " +
            goals::reader::letters::firstLowered(scoring::daysLeftWords(pace.daysLeft, ended)) +
            "."}});
  // The lower-target row appears only when the caller passes a measure, and its words describe
  // that measure's target.
  if (lowerTarget) {
    panel["rows"].push_back({{"action", "lowerTarget"},
                             {"button", "Lower my target"},
                             {"line", "Make this week reachable. My target is " +
                                          goals::reader::letters::firstLowered(
                                              scoring::targetWords(*lowerTarget, goal.endDate)) +
                                          " now."}});
  }
  return panel;
}

Json evaluatePanelJson(scoring::ScoringCache& cache, const plan::Goal& goal) {
  // The summary is built from the cache's index; its face may be absent and then shows as null.
  const guidance::RunSummary summary = guidance::runSummary(cache.index(), goal);
  // kFinishedPoints feeds both the points record and the done toast through countWords, so the two
  // always agree.
  return {{"heading", "Time to evaluate"},
          {"text", "This goal's time was up on " + dates::shortDate(goal.endDate) + ". " +
                       guidance::runSentence(goal, summary)},
          {"face", summary.face ? Json(*summary.face) : Json(nullptr)},
          {"lines", summary.lines},
          {"linesName", "Each way to know, against its target"},
          {"rows",
           {{{"action", "done"},
             {"button", "I got there"},
             {"line",
              "Mark it done. It leaves your score, and you keep its check-ins and its "
              "story."}},
            {{"action", "moreTime"},
             {"button", "Give it more time"},
             {"line", "Set a new end date and keep going from here."}},
            {{"action", "later"},
             {"button", "Set it aside"},
             {"line", "Move it to Later. It stays in your plan and can come back any time."}}}},
          {"points", {{"reason", "Goal finished"}, {"amount", kFinishedPoints}}},
          {"doneToast", goal.name + " is done. " + scoring::countWords(kFinishedPoints, "point") +
                            " for seeing it through."},
          {"laterToast", "Set aside for later"}};
}

}  // namespace tovrika::views::goal
