#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_index.h"

// The topics a goal is about, read from its library goal or, failing that, from its own words.
namespace tovrika::guidance {

struct TopicStems {
  const char* topic;
  std::vector<const char*> stems;
};

// Every topic's keyword stems, in the topics' own order.
const std::vector<TopicStems>& topicStems();

// Whether the stem starts a word somewhere in the (lower-cased) text: "run" is in "running"
// but not in "brunch".
bool stemMatches(std::string_view text, std::string_view stem);

// How many of the topic's stems match the text; 0 for a topic without stems.
int topicCount(std::string_view text, std::string_view topic);

// The goal's library tags (linked by id, else by name); else, scorecard by scorecard (its
// own, then those it also counts in), the two topics whose stems match its words most often.
std::vector<std::string> goalTopics(const plan::Goal& goal, const scoring::ScoringIndex& index);

}  // namespace tovrika::guidance
