/*
 * Works out what the goal builder draws for a card. formView turns one measure's form value into
 * its problems, its preview wording, its face, its zero-limit note and its kind texts. cardView
 * runs formView over every measure and adds the name and list problems, the scorecard-full
 * warning, the SMART check, first-step ideas, quick examples and the scorecard list. It attaches a
 * draft only when no problem is left.
 */
#include "goals/builder/card_view.h"

#include <algorithm>
#include <cmath>

#include "plan/actions/goal_rules.h"
#include "plan/dates.h"
#include "scoring/levels.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::goals::builder {
namespace {

// A "how it feels" target maps to a face by twenties: 20 gives 1, 50 rounds 2.5 up to 3, 100 gives
// 5, and anything above that stays at 5; under 20 or unreadable gives 0.
int faceOf(const FormValue& value) {
  const std::optional<double> target = parseFormNumber(value.target);
  if (!target || *target < 20) return 0;
  return static_cast<int>(std::clamp(std::round(*target / 20), 1.0, 5.0));
}

std::string problemsLineOf(int count) {
  if (count == 1) return "One thing above still needs filling in.";
  return std::to_string(count) + " things above still need filling in.";
}

}  // namespace

FormView formView(const FormValue& value, const std::optional<std::string>& endDate) {
  FormView view;
  view.key = value.key;
  view.problems = formProblems(value);
  // The label gets a placeholder before the check, so the preview shows once every other field is
  // complete; a blank label alone does not hide it.
  FormValue labelled = value;
  labelled.label = "x";
  if (formProblems(labelled).empty()) {
    view.preview = scoring::targetWords(measureOf(value), endDate);
  }
  if (value.kind == "howItFeels") view.face = faceOf(value);
  if (value.kind == "stayUnder") {
    const std::optional<double> target = parseFormNumber(value.target);
    // Only a parsed zero counts; an empty or unreadable target leaves zeroLimit false.
    view.zeroLimit = target && *target == 0;
    const std::string unit = text::trim(value.unit);
    view.zeroLimitWords =
        (unit.empty() ? "of them" : unit) + " per " + (value.period == "day" ? "day" : "week");
  }
  if (const scoring::Kind* kind = scoring::kindInfo(value.kind)) {
    view.kindName = kind->name;
    view.kindHint = kind->hint;
    view.kindLine = std::string(kind->name) + ". " + kind->hint;
  }
  if (const KindExample* example = kindExample(value.kind)) view.example = *example;
  return view;
}

CardView cardView(const plan::Plan& plan, const GoalCard& card, std::string_view today,
                  const std::optional<std::string>& examplesFor) {
  CardView view;
  view.endDate = endDateOf(card, today);
  view.endShort = dates::shortDate(view.endDate);
  view.lengths = lengthChoices(card.weeks);

  int measureProblems = 0;
  for (std::size_t i = 0; i < card.measures.size(); ++i) {
    MeasureRow row;
    row.form = formView(card.measures[i], view.endDate);
    const std::string label = text::trim(card.measures[i].label);
    // Rows without a label are numbered from 1, so the second row, left unlabelled, is titled "Way
    // to know 2".
    row.title = label.empty() ? "Way to know " + std::to_string(i + 1) : label;
    measureProblems += row.form.problems.count();
    if (row.form.problems.empty()) {
      row.targetWords = scoring::targetWords(measureOf(card.measures[i]), view.endDate);
    }
    view.rows.push_back(std::move(row));
  }
  const bool missingName = nameMissing(card);
  if (missingName) view.nameProblem = "Give your goal a short name, like \"Get regular exercise\".";
  const bool badList = listProblem(card);
  if (badList) {
    view.listProblem = card.measures.empty()
                           ? "Add at least one way to know, with a target."
                           : "Make at least one of these a What I do, so there is always "
                             "something you can act on this week.";
  }
  view.problemCount = problemCount(missingName, badList, measureProblems);
  view.problemsLine = problemsLineOf(view.problemCount);

  const plan::EffectiveScorecard scorecard =
      plan::effectiveScorecard(plan.scorecards, card.scorecardId);
  // full is true once the scorecard's active goals reach kMostActiveGoals; both lines are written
  // either way and the page picks which to show.
  view.full = plan::activeGoalsIn(plan, card.scorecardId) >= plan::kMostActiveGoals;
  view.fullLine =
      "Six goals are already active in " + scorecard.name + ", so this one will be saved to Later.";
  view.savedToast = "Goal saved";
  view.laterToast = "Saved to Later. Six goals are already active in " + scorecard.name + ".";

  view.smart = smartCheck(card, view.endDate);
  view.ideas = firstStepIdeas(card);
  // Examples follow the scorecard the builder was opened for when that is a known id, else the
  // card's own; a scorecard with no quick examples yields an empty list.
  const std::string examplesId =
      examplesFor && plan::isScorecardId(*examplesFor) ? *examplesFor : card.scorecardId;
  if (const auto* examples = quickExamples(examplesId)) {
    for (std::string_view sentence : *examples) view.examples.emplace_back(sentence);
  }
  for (const plan::EffectiveScorecard& each : plan::effectiveScorecards(plan.scorecards)) {
    view.scorecards.push_back(each);
  }
  if (view.problemCount == 0) view.draft = draftOf(card);
  return view;
}

}  // namespace tovrika::goals::builder
