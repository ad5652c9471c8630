#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "goals/builder/goal_card.h"
#include "goals/builder/measure_form.h"
#include "goals/builder/smart.h"
#include "plan/records.h"
#include "plan/scorecards.h"

// Everything the goal builder and the measure form draw, worked out in one pass over the
// card the person is typing, so a keystroke is one crossing of the door.
namespace tovrika::goals::builder {

struct FormView {
  std::string key;
  FormProblems problems;
  // targetWords of the measure, once every field but the label is complete.
  std::optional<std::string> preview;
  int face = 0;                // the face a "how it feels" target shows, 1 to 5, or 0 for none
  bool zeroLimit = false;      // a limit of zero asks how many there are now
  std::string zeroLimitWords;  // "{unit} per {period}" beside that row
  std::string kindName, kindHint;
  std::string kindLine;  // "{name}. {hint}", under the kind drop-down
  KindExample example{};
};

struct MeasureRow {
  FormView form;
  std::string title;
  std::optional<std::string> targetWords;  // with the end date, when the row has no problem
};

struct CardView {
  std::string endDate, endShort;
  std::vector<Choice> lengths;
  std::vector<MeasureRow> rows;
  std::optional<std::string> nameProblem, listProblem;
  int problemCount = 0;
  std::string problemsLine;
  bool full = false;
  std::string fullLine, savedToast, laterToast;
  SmartCheck smart;
  std::vector<std::string> ideas;
  std::vector<std::string> examples;
  std::vector<plan::EffectiveScorecard> scorecards;
  std::optional<plan::GoalDraft> draft;  // what "Save goal" hands on, once nothing is missing
};

FormView formView(const FormValue& value, const std::optional<std::string>& endDate);

// `examplesFor` is the scorecard the builder was opened for, when it was.
CardView cardView(const plan::Plan& plan, const GoalCard& card, std::string_view today,
                  const std::optional<std::string>& examplesFor);

}  // namespace tovrika::goals::builder
