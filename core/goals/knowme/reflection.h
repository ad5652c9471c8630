#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"

// The rules behind "For My Eyes Only" and "My profile": which stored mood counts, how many
// goal-line fields a list shows, the goal lines others may read, which answers hold words
// that call for the support card, and the line of the personality disclosure.
namespace tovrika::knowme {

// Today's mood when the stored one counts: a number from 1 to 5 after rounding.
std::optional<int> moodOf(const plan::Map<plan::Json>& reflection);

// The goal-line lists: "short-1" to "short-4" (the next few months), "long-1" to "long-4"
// (the next few years).
inline constexpr int kGoalLinesPerList = 4;
inline constexpr const char* kGoalLineTerms[] = {"short", "long"};

// How many fields a list shows: one more than its last line holding more than white space,
// never fewer than 2 and never more than 4.
int goalLineFieldCount(const std::optional<plan::Map<std::string>>& goalLines,
                       const std::string& term);

struct GoalLine {
  std::string id, text, term;
};

// The filled lines, each trimmed; short ones first, each list in id order.
std::vector<GoalLine> goalLinesForOthers(const std::optional<plan::Map<std::string>>& goalLines);

// The ids of the answers whose text holds words that suggest self-harm: reflection questions,
// goal lines, and "mission" and "vision" of the profile.
std::vector<std::string> crisisFields(const plan::Plan& plan);

// "Twenty statements about five broad sides of you. " and how far along the person is.
std::string deeperLine(int answered, int total);
// The hub's line for the same questions.
std::string deeperHubLine(int answered, int total);

}  // namespace tovrika::knowme
