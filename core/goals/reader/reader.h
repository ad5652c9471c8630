#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

// The sentence-to-goal reader: one plain sentence ("Walk 10,000 steps a day") in, one
// complete goal draft out, by fixed word rules, a scored comparison with the goal library
// and the numbers the sentence holds. The same sentence, hint and day give the same draft.
namespace tovrika::goals::reader {

// A hint that is not one of the four scorecard ids is ignored. Today is the current day.
plan::GoalDraft readSentence(std::string_view sentence,
                             const std::optional<std::string>& scorecardId = std::nullopt);

// The topics a text speaks of, strongest first (ties in the rules' order), only those of
// the given scorecard when one is given.
std::vector<std::string> topicTags(std::string_view text,
                                   const std::optional<std::string>& scorecardId = std::nullopt);

// The topics of a plan goal, wherever starter steps are offered: its library goal's tags
// when it is linked to one with tags, else the topics of its own name and want for its
// scorecard.
std::vector<std::string> goalTopicTags(const plan::Goal& goal);

// The words a measure is called by, from its kind, unit and period, the verb that opens
// the goal's name and, for a limit, the thing limited. `text` is the normalised sentence.
std::string measureLabel(const plan::DraftMeasure& measure, const std::string& name,
                         const std::string& text, const std::string& thing = "");

// The set of word stems of a text, as the library comparison counts them.
std::vector<std::string> stems(std::string_view text);
std::string stem(std::string word);

}  // namespace tovrika::goals::reader
