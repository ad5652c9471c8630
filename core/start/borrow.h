#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"
#include "start/people.h"
#include "support/result.h"

// Borrowing goals while a scorecard is set up: the goals a person rated, kept or wrote in
// their own words (picks), which of them are kept and in what order, whom to look at next,
// and where an example person meets the person's own answers. Nothing here touches the plan:
// picks live with the setup until it finishes.
namespace tovrika::start {

struct Pick {
  std::string key;  // the library goal's id, or "own:{goal line id}"
  plan::GoalDraft draft;
  std::vector<std::string> tags;  // the library goal's topics; none for an own goal
  std::string source;             // "library" or "own"
  std::string line;               // own goals: the line's trimmed text when the goal was made
  bool kept = false;
  std::optional<int> rating;  // 1 to 5
  int seq = 0;                // counts up as picks are first made
};

// The pick under a key, or null.
Pick* findPick(std::vector<Pick>& picks, std::string_view key);
const Pick* findPick(const std::vector<Pick>& picks, std::string_view key);

// Why a goal line could not be read into a goal.
extern const char* const kLineNotRead;

// What a press changes on a pick.
struct PickChange {
  std::optional<bool> kept;
  std::optional<int> rating;
};

// Applies a change to the pick under `key`, making it from `base` first when there is none
// (or when an own goal's line has changed since). `nextSeq` numbers a new pick; true when one
// was made.
bool updatePick(std::vector<Pick>& picks, const std::string& key, const PickChange& change,
                const Pick& base, int nextSeq);

// The kept picks: library goals, and own goals whose line still reads as it did.
std::vector<const Pick*> keptPicks(const std::vector<Pick>& picks,
                                   const std::optional<plan::Map<std::string>>& goalLines);

// Rated highest first (an unrated pick counts as 3), then oldest first.
void sortByDefaultOrder(std::vector<const Pick*>& picks);

struct Suggestion {
  const ExamplePerson* person = nullptr;
  double score = 0;
};

// Whom to open next: of the scorecard's people not opened yet, the one whose topics weigh
// most by the picks, the Get to know me answers and the personality; ties in table order.
std::optional<Suggestion> suggestedPerson(std::string_view scorecardId,
                                          const std::vector<std::string>& openedIds,
                                          const std::vector<Pick>& picks,
                                          const plan::Map<double>& assessment,
                                          const plan::Map<double>& personality);

// The open person's topics among the scorecard's focus areas the person rated 0 or lower.
std::vector<std::string> roomToGrow(std::string_view scorecardId, const ExamplePerson& person,
                                    const plan::Map<double>& assessment);

// A goal line read into a goal for the scorecard, or an error when the reader cannot give it
// a name and a measure with a complete target.
Result<plan::GoalDraft> goalFromLine(std::string_view line, const std::string& scorecardId);

}  // namespace tovrika::start
