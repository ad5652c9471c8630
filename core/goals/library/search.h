#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "goals/library/library.h"
#include "plan/records.h"
#include "plan/scorecards.h"

// Searching the goal library, as the goal builder's picker does it on every keystroke: a
// goal matches when each word of the search occurs somewhere in its words, so "sleep" also
// finds a goal that only carries the sleep topic.
namespace tovrika::goals {

// The search split at white space into lower-case words; none for an empty search.
std::vector<std::string> searchWords(std::string_view text);

// Whether every word occurs somewhere in the goal's name, want, area, the display names of
// its tags or the labels of its measures, lower-cased (always, for no words).
bool matchesSearch(const LibraryGoal& goal, const std::vector<std::string>& words);

struct PickerGoal {
  const LibraryGoal* goal = nullptr;
  std::string targetWords;  // of the first measure, without an end date
};

struct PickerScorecard {
  plan::Text id, name;
};

struct OtherMatches {
  plan::Text id, name;
  std::size_t count = 0;
};

// What the picker draws for one state of its tools. Names and areas are the person's own.
struct LibraryPicker {
  std::size_t total = 0;                    // every library goal, whatever the search
  std::vector<PickerScorecard> scorecards;  // all four, in scorecard order, for the chips
  PickerScorecard scorecard;                // the chosen one
  plan::List<plan::Text> areas;             // the chosen scorecard's areas, for the area chips
  std::vector<PickerGoal> goals;            // matches in the chosen scorecard (and area), in order
  // The other scorecards whose goals match the same search, whatever the area, in scorecard
  // order; what the picker offers when the chosen scorecard shows nothing.
  std::vector<OtherMatches> elsewhere;
};

// `scorecardId` must be one of the four: callers check it first.
LibraryPicker libraryPicker(const std::array<plan::EffectiveScorecard, 4>& scorecards,
                            std::string_view scorecardId, const std::optional<std::string>& area,
                            std::string_view text);

plan::Json toJson(const LibraryPicker& picker);

}  // namespace tovrika::goals
