#pragma once

#include <vector>

#include "plan/records.h"

// The twelve made-up goals the example plan is grown from, with the shape of their
// check-ins over time. They are only a source: the plan holds real goals built from them.
namespace tovrika::goals {

inline constexpr double kDefaultNoise = 0.1;

struct ExampleMeasure {
  plan::DraftMeasure measure;
  // Share of the target reached in the first and in the last generated week, and the
  // random spread around the straight line between them.
  double from = 0, to = 0, noise = kDefaultNoise;
};

struct ExampleAction {
  plan::Text text, kind;
  plan::Opt<plan::Text> repeat;  // habits only
  bool done = false;             // a task already finished
};

struct ExampleGoal {
  plan::Text key, scorecardId;
  plan::List<plan::Text> alsoIn;
  plan::Text area, name, want, why, rhythm;
  double weeks = 0;
  int startedWeeksAgo = 0;  // weeks before the current one
  plan::Opt<plan::Text> libraryId;
  plan::List<plan::Text> helps;  // keys of other example goals
  plan::List<ExampleMeasure> measures;
  plan::List<ExampleAction> actions;
};

const std::vector<ExampleGoal>& exampleGoals();

}  // namespace tovrika::goals
