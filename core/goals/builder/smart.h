#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "goals/builder/goal_card.h"

// The five SMART letters, checked on every change of the goal card, each with the sentence
// that says what it found or what is still missing.
namespace tovrika::goals::builder {

struct SmartLetter {
  std::string letter, word;
  bool met = false;
  std::string text;
};

struct SmartCheck {
  std::vector<SmartLetter> letters;  // S, M, A, R, T
  int score = 0;
  std::string summary;
};

// A name like "Be happier" says how a person wants to feel, not what they will do.
bool isFeelingOnlyName(std::string_view name);

SmartCheck smartCheck(const GoalCard& card, std::string_view endDate);

}  // namespace tovrika::goals::builder
