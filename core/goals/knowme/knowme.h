#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

// "Get to know me": the statements rated per scorecard, the three style questions and the
// twenty personality statements, compiled into the program, and the rules that turn the
// plan's `assessment`, `style` and `personality` answers into words. Nothing here is scored
// against the person's goals.
namespace tovrika::knowme {

// Rated on the agree scale (-10, -5, 0, 5, 10); ten per scorecard, in scorecard order.
struct Statement {
  std::string id, scorecardId, tag, text;
};

// Answered from -10 (towards the first end) to 10 (towards the second end).
struct StyleQuestion {
  std::string id, question, firstEnd, secondEnd;
  // Strong first end, mild first end, middle, mild second end, strong second end.
  std::array<std::string, 5> sentences;
};

struct Trait {
  std::string id, name, lowPole, highPole;
  std::string high, middle, low;  // the result words of each level
};

// Answered from 1 ("Not like me") to 5 ("A lot like me"); a reverse-keyed statement counts
// against its trait.
struct PersonalityStatement {
  std::string id, trait;
  bool reverse = false;
  std::string text;
};

// The tables, each in the order the questionnaires show them.
const std::vector<Statement>& statements();
const std::vector<StyleQuestion>& styleQuestions();
const std::vector<Trait>& traits();
const std::vector<PersonalityStatement>& personalityStatements();

using Answers = plan::Map<double>;

// How many of a scorecard's statements have an answer.
int answeredCount(const Answers& assessment, std::string_view scorecardId);

// The three tags rated lowest on average (fewer when fewer have answers). Each tag's
// statements are averaged first, so a tag with two statements counts once; equal averages
// keep the order in which the tags first met an answer. With `scorecardIds`, only the
// statements of those scorecards count.
std::vector<std::string> focusAreas(const Answers& assessment,
                                    const std::optional<std::vector<std::string>>& scorecardIds);

// A topic's label; a tag without one is shown with its first letter in capitals.
std::string tagLabel(std::string_view tag);

// One sentence per answered style question, in question order.
std::vector<std::string> styleSentences(const Answers& style);
// Those sentences joined by single spaces, or nothing when no question is answered.
std::optional<std::string> styleSentence(const Answers& style);

struct TraitResult {
  const Trait* trait = nullptr;
  int answered = 0;                  // answers from 1 to 5 among the trait's four statements
  std::optional<double> mean;        // only once all four are answered
  std::optional<std::string> level;  // "high", "middle" or "low", with the mean
};

// Every trait, in trait order.
std::vector<TraitResult> traitResults(const Answers& personality);
// The level of every trait that has one, by trait id.
plan::Map<std::string> traitLevels(const Answers& personality);
// How many of the twenty personality statements have an answer.
int personalityAnswered(const Answers& personality);

// The personality scale is the agree scale with the ends "Not like me" and "A lot like me":
// a stored answer v shows as the stop (v - 3) * 5, and a picked stop s is stored as
// round(s / 5) + 3.
double personalityStop(double answer);
double personalityAnswerOfStop(double stop);

plan::Json toJson(const TraitResult& result);

}  // namespace tovrika::knowme
