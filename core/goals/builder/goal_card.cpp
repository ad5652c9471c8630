/*
 * Card operations and fixed choice tables for the goal builder. newCard, fillCard, chooseScorecard
 * and addMeasure each build and return a new card instead of editing the one passed in.
 * lengthChoices, lengthLabel, rhythmLabel and quickExamples read the constant tables. endDateOf,
 * firstStepIdeas and draftOf work out the end date, up to three starter steps and the draft that
 * gets saved. The topic reading behind firstStepIdeas is cached per thread, keyed on the text and
 * the scorecard.
 */
#include "goals/builder/goal_card.h"

#include <algorithm>
#include <cmath>

#include "goals/library/library.h"
#include "goals/reader/amounts.h"
#include "goals/reader/reader.h"
#include "plan/dates.h"
#include "plan/scorecards.h"
#include "support/text.h"

namespace tovrika::goals::builder {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string firstAreaOf(const plan::Plan& plan, std::string_view scorecardId) {
  const plan::EffectiveScorecard scorecard = plan::effectiveScorecard(plan.scorecards, scorecardId);
  return scorecard.areas.empty() ? std::string() : scorecard.areas.front();
}

// Removes every copy of id, so the main scorecard never also shows among the others.
void dropScorecard(std::vector<std::string>& list, std::string_view id) {
  list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

struct LengthChoice {
  int weeks;
  std::string_view label;
};
// Weeks here are whole numbers; lengthChoices and lengthLabel compare them with a card's double
// for exact equality.
constexpr std::array<LengthChoice, 6> kLengths = {{
    {2, "2 weeks"},
    {4, "1 month"},
    {6, "6 weeks"},
    {8, "2 months"},
    {12, "3 months"},
    {26, "6 months"},
}};

constexpr std::array<RhythmChoice, 3> kRhythms = {{
    {"daily", "Every day"},
    {"twiceWeekly", "2 times per week"},
    {"weekly", "Once a week"},
}};

struct Examples {
  std::string_view scorecardId;
  std::array<std::string_view, 3> sentences;
};
constexpr std::array<Examples, 4> kQuickExamples = {{
    {"healthy",
     {"Walk 10,000 steps a day", "Be in bed by 10:30 five nights a week",
      "Keep drinks to four a week"}},
    {"people",
     {"Call Mom twice a week", "Walk with a friend once a week", "Host a dinner by December"}},
    {"money",
     {"Save 50 dollars every week", "Spend less than 40 dollars a week eating out",
      "Save 1,500 dollars for surprises"}},
    {"better",
     {"Read for 20 minutes every day", "Finish my certificate by June",
      "Write three mornings a week"}},
}};

// The card is drawn again on every keystroke, most of them outside the name and the want;
// reading topics is the costly part of a draw, so the last reading is kept.
std::vector<std::string> cardTopics(const std::string& text, const std::string& scorecardId) {
  // thread_local gives each thread its own cache; the read flag makes the first call compute even
  // when the text is empty.
  thread_local std::string lastText, lastScorecard;
  thread_local std::vector<std::string> lastTags;
  thread_local bool read = false;
  if (!read || text != lastText || scorecardId != lastScorecard) {
    lastTags = reader::topicTags(text, scorecardId);
    lastText = text;
    lastScorecard = scorecardId;
    read = true;
  }
  return lastTags;
}

}  // namespace

// Splits on the six ASCII whitespace bytes only, and runs of them give no empty words, so "  a  b
// " yields two words.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (!isSpace(c)) {
      word.push_back(c);
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

int wordCount(std::string_view text) {
  return static_cast<int>(wordsOf(text).size());
}

GoalCard newCard(const plan::Plan& plan, const std::optional<std::string>& scorecardId) {
  GoalCard card;
  // An unknown or absent scorecardId keeps the GoalCard default, and the area then follows from
  // that default.
  if (scorecardId && plan::isScorecardId(*scorecardId)) card.scorecardId = *scorecardId;
  card.area = firstAreaOf(plan, card.scorecardId);
  // A new card starts with one "how often" measure in the do role, so listProblem is false from
  // the start.
  card.measures.push_back(newFormValue("howOften", "do"));
  return card;
}

GoalCard fillCard(const GoalCard& card, const plan::GoalDraft& draft) {
  GoalCard filled;
  filled.scorecardId = draft.scorecardId;
  filled.area = draft.area;
  filled.alsoIn = draft.alsoIn.value_or(plan::List<plan::Text>{});
  dropScorecard(filled.alsoIn, draft.scorecardId);
  filled.name = draft.name;
  filled.want = draft.want;
  // A blank why in the draft keeps the why already typed on the card; every other field comes from
  // the draft.
  filled.why = draft.why.empty() ? card.why : draft.why;
  filled.weeks = draft.weeks;
  filled.rhythm = draft.rhythm;
  for (const plan::DraftMeasure& measure : draft.measures) {
    filled.measures.push_back(formValueOf(measure));
  }
  filled.firstAction = draft.firstAction.value_or("");
  filled.libraryId = draft.libraryId;
  return filled;
}

GoalCard chooseScorecard(const plan::Plan& plan, const GoalCard& card,
                         std::string_view scorecardId) {
  if (!plan::isScorecardId(scorecardId)) return card;
  GoalCard chosen = card;
  chosen.scorecardId = std::string(scorecardId);
  chosen.area = firstAreaOf(plan, scorecardId);
  dropScorecard(chosen.alsoIn, scorecardId);
  return chosen;
}

GoalCard addMeasure(const GoalCard& card) {
  GoalCard added = card;
  const bool hasDo = std::any_of(card.measures.begin(), card.measures.end(),
                                 [](const FormValue& value) { return value.role == "do"; });
  // The added measure takes the do role only when the card has none yet, otherwise get.
  added.measures.push_back(newFormValue("howItFeels", hasDo ? "get" : "do"));
  return added;
}

// Lists the six fixed lengths and, when the card's weeks is finite and not among them, adds it in
// weeks order; for example 10 weeks lands between 2 months (8) and 3 months (12).
std::vector<Choice> lengthChoices(double weeks) {
  std::vector<Choice> choices;
  bool listed = false;
  for (const LengthChoice& length : kLengths) {
    choices.push_back({static_cast<double>(length.weeks), std::string(length.label)});
    listed = listed || length.weeks == weeks;
  }
  if (!listed && std::isfinite(weeks)) {
    choices.push_back({weeks, reader::numberText(weeks) + " weeks"});
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.weeks < b.weeks; });
  }
  return choices;
}

std::string lengthLabel(double weeks) {
  for (const LengthChoice& length : kLengths) {
    if (length.weeks == weeks) return std::string(length.label);
  }
  // Lengths outside the table read as a number of weeks, singular only for exactly 1, so 3 gives
  // "3 weeks".
  return reader::numberText(weeks) + (weeks == 1 ? " week" : " weeks");
}

const std::array<RhythmChoice, 3>& rhythmChoices() {
  return kRhythms;
}

std::string_view rhythmLabel(std::string_view rhythm) {
  for (const RhythmChoice& choice : kRhythms) {
    if (choice.rhythm == rhythm) return choice.label;
  }
  return {};
}

const std::array<std::string_view, 3>* quickExamples(std::string_view scorecardId) {
  for (const Examples& examples : kQuickExamples) {
    if (examples.scorecardId == scorecardId) return &examples.sentences;
  }
  return nullptr;
}

std::string endDateOf(const GoalCard& card, std::string_view today) {
  // Days are 7 × weeks cut toward zero, so 2.5 weeks gives 17 days; a non-finite length gives
  // today itself.
  const double days = std::isfinite(card.weeks) ? std::trunc(7 * card.weeks) : 0;
  return dates::addDays(today, static_cast<long long>(days));
}

std::vector<std::string> firstStepIdeas(const GoalCard& card) {
  std::vector<std::string> tags;
  // Tags come from the linked library goal when it has any, else from a topic reading of the name
  // and want; ideas are the first three distinct starter steps across those tags in order.
  if (card.libraryId) {
    if (const LibraryGoal* goal = libraryGoal(*card.libraryId)) tags = goal->tags;
  }
  if (tags.empty()) tags = cardTopics(card.name + ". " + card.want, card.scorecardId);
  std::vector<std::string> ideas;
  for (const std::string& tag : tags) {
    const StarterSteps* steps = starterSteps(tag);
    if (steps == nullptr) continue;
    for (const std::string& step : *steps) {
      if (std::find(ideas.begin(), ideas.end(), step) != ideas.end()) continue;
      ideas.push_back(step);
      if (ideas.size() == 3) return ideas;
    }
  }
  return ideas;
}

plan::GoalDraft draftOf(const GoalCard& card) {
  plan::GoalDraft draft;
  draft.scorecardId = card.scorecardId;
  draft.alsoIn = card.alsoIn;
  draft.area = card.area;
  draft.name = text::trim(card.name);
  draft.want = text::trim(card.want);
  draft.why = text::trim(card.why);
  draft.weeks = card.weeks;
  draft.rhythm = card.rhythm;
  for (const FormValue& value : card.measures) draft.measures.push_back(measureOf(value));
  // A blank first action is left absent in the draft rather than set to an empty string; name,
  // want and why are trimmed too but always set.
  const std::string firstAction = text::trim(card.firstAction);
  if (!firstAction.empty()) draft.firstAction = firstAction;
  draft.libraryId = card.libraryId;
  return draft;
}

bool nameMissing(const GoalCard& card) {
  return text::trim(card.name).empty();
}

bool listProblem(const GoalCard& card) {
  return std::none_of(card.measures.begin(), card.measures.end(),
                      [](const FormValue& value) { return value.role == "do"; });
}

}  // namespace tovrika::goals::builder
