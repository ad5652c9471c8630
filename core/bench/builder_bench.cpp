/*
 * Benchmarks the goal builder's per-keystroke work on one card that holds six measures. The timed
 * work is the card view, the SMART check, first-step ideas and each measure's form view. The loops
 * that type the name or the why grow the text one letter per round and wrap back to one letter.
 * This way each call sees new text rather than a repeat. Dates are fixed strings, and the card
 * view uses an empty default Plan.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "goals/builder/card_view.h"
#include "goals/builder/goal_card.h"
#include "goals/builder/smart.h"
#include "plan/plan.h"

namespace {

using namespace tovrika::goals::builder;

// Starts from newFormValue for the kind and role, then overwrites the text fields as a person
// would type them. start defaults to empty, so only the measures that pass one have a starting
// value.
FormValue value(const char* kind, const char* role, const char* label, const char* unit,
                const char* target, const char* start = "") {
  FormValue v = newFormValue(kind, role);
  v.label = label;
  v.unit = unit;
  v.target = target;
  v.start = start;
  return v;
}

// A card with one way to know of every kind, as a person types its name.
GoalCard sixMeasures() {
  GoalCard card;
  card.area = "My Body";
  card.want = "Move my body for 30 minutes, four days a week, and sleep before eleven";
  card.why = "I want more energy for the people and things I love.";
  // Values stay as typed text, dollar sign and comma included, and the doneOrNot row has a blank
  // label and unit.
  card.measures = {value("howOften", "do", "Days I exercised", "days", "4"),
                   value("howMuch", "get", "Steps per day", "steps", "$7,000"),
                   value("stayUnder", "get", "Drinks", "drinks", "0", "6"),
                   value("moveNumber", "get", "Resting heart rate", "bpm", "64", "72"),
                   value("howItFeels", "get", "How rested I feel", "", "80"),
                   value("doneOrNot", "get", "", "", "1")};
  return card;
}

// This is 35 characters, so the name loops below cycle through 35 different prefixes.
const std::string kTyped = "Get regular exercise and sleep well";

void BM_GoalCardView(benchmark::State& state) {
  const tovrika::plan::Plan plan;
  GoalCard card = sixMeasures();
  std::size_t letters = 0;
  for (auto _ : state) {
    // letters runs 1, 2, ..., 35 and then 35 % 35 + 1 = 1 again, so the substring is never empty
    // and never longer than kTyped.
    letters = letters % kTyped.size() + 1;
    card.name = kTyped.substr(0, letters);
    benchmark::DoNotOptimize(cardView(plan, card, "2025-03-04", std::nullopt));
  }
}
BENCHMARK(BM_GoalCardView);

// Most keystrokes fall outside the name and the want: here, the why.
void BM_GoalCardViewWhy(benchmark::State& state) {
  const tovrika::plan::Plan plan;
  GoalCard card = sixMeasures();
  // The name is fixed at its full text, so only the why changes between rounds.
  card.name = kTyped;
  const std::string why = card.why;
  std::size_t letters = 0;
  for (auto _ : state) {
    // Same wrap as the name loop, using the length of the card's own why.
    letters = letters % why.size() + 1;
    card.why = why.substr(0, letters);
    benchmark::DoNotOptimize(cardView(plan, card, "2025-03-04", std::nullopt));
  }
}
BENCHMARK(BM_GoalCardViewWhy);

// The card is built once and never changes, so every round checks the same card.
void BM_SmartCheck(benchmark::State& state) {
  GoalCard card = sixMeasures();
  card.name = kTyped;
  for (auto _ : state) benchmark::DoNotOptimize(smartCheck(card, "2025-05-27"));
}
BENCHMARK(BM_SmartCheck);

// The ideas as the name changes, so each draw reads the topics anew.
void BM_FirstStepIdeas(benchmark::State& state) {
  GoalCard card = sixMeasures();
  std::size_t letters = 0;
  for (auto _ : state) {
    letters = letters % kTyped.size() + 1;
    card.name = kTyped.substr(0, letters);
    benchmark::DoNotOptimize(firstStepIdeas(card));
  }
}
BENCHMARK(BM_FirstStepIdeas);

// Each timed round calls formView six times, once per measure, in the card's order.
void BM_FormProblemsOfSix(benchmark::State& state) {
  const GoalCard card = sixMeasures();
  for (auto _ : state) {
    for (const FormValue& value : card.measures)
      benchmark::DoNotOptimize(formView(value, "2025-05-27"));
  }
}
BENCHMARK(BM_FormProblemsOfSix);

}  // namespace
