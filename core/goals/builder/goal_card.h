#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "goals/builder/measure_form.h"
#include "plan/records.h"

// The goal builder's card: ten fields a person fills from a sentence, from the library or by
// hand, kept by the page while they type and never stored until it is saved as a goal draft.
namespace tovrika::goals::builder {

struct GoalCard {
  std::string scorecardId = "healthy", area;
  std::vector<std::string> alsoIn;
  std::string name, want, why;
  double weeks = 12;
  std::string rhythm = "twiceWeekly";
  std::vector<FormValue> measures;
  std::string firstAction;
  std::optional<std::string> libraryId;
  bool operator==(const GoalCard&) const = default;
};

struct Choice {
  double weeks;
  std::string label;
};
struct RhythmChoice {
  std::string_view rhythm, label;
};

// The card for a scorecard (a route's id that is not a scorecard's counts as none), with its
// first area and one "how often" measure that is "What I do".
GoalCard newCard(const plan::Plan& plan, const std::optional<std::string>& scorecardId);

// A draft from the reader or the library fills the card; a why already typed stays when the
// draft brings none.
GoalCard fillCard(const GoalCard& card, const plan::GoalDraft& draft);

// Another scorecard takes its first area and leaves "also counts in".
GoalCard chooseScorecard(const plan::Plan& plan, const GoalCard& card,
                         std::string_view scorecardId);

// "Add another way to know": a "how it feels" measure, "What I get" once some measure is
// "What I do". The new form value is the card's last.
GoalCard addMeasure(const GoalCard& card);

std::vector<Choice> lengthChoices(double weeks);
// "1 month" for 4 weeks and the other lengths offered; else "{n} weeks".
std::string lengthLabel(double weeks);
const std::array<RhythmChoice, 3>& rhythmChoices();
std::string_view rhythmLabel(std::string_view rhythm);
const std::array<std::string_view, 3>* quickExamples(std::string_view scorecardId);

// The last day of a goal started today: whole days only, as the store counts them.
std::string endDateOf(const GoalCard& card, std::string_view today);

// At most three starter steps for the card's topics, repeats skipped.
std::vector<std::string> firstStepIdeas(const GoalCard& card);

plan::GoalDraft draftOf(const GoalCard& card);

bool nameMissing(const GoalCard& card);
// No measure at all, or none that is "What I do".
bool listProblem(const GoalCard& card);

// The text split at white space; no word is empty.
std::vector<std::string> wordsOf(std::string_view text);
int wordCount(std::string_view text);

}  // namespace tovrika::goals::builder
