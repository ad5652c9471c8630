/*
 * Searches the goal library for the goal builder's picker. `searchWords` splits the search into
 * lowered words, and a goal matches when every word occurs as a substring of one lowered text
 * built from its name, want, area, tag labels and measure labels. `libraryPicker` reuses those
 * texts, built once and kept in library order, for a single pass over the library. The pass fills
 * the chosen scorecard's goals, filtered by area when one is given, and counts matches in each
 * other scorecard. `toJson` turns the picker into the object the page draws.
 */
#include "goals/library/search.h"

#include <algorithm>

#include "goals/knowme/knowme.h"
#include "goals/reader/letters.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::goals {
namespace {

// The reader's lowering, which knows the letters of every script: "ÉTÉ" finds "été".
std::string lowered(std::string_view text) {
  return reader::letters::lowerText(text);
}

// The fields are joined with single spaces, so a search word with no white space in it cannot
// match across the end of one field and the start of the next.
std::string searchableText(const LibraryGoal& goal) {
  std::string out = goal.name + " " + goal.want + " " + goal.area;
  for (const auto& tag : goal.tags) out += " " + knowme::tagLabel(tag);
  for (const auto& measure : goal.measures) out += " " + measure.label;
  return lowered(out);
}

// The library never changes while the program runs, so its searchable texts are made once
// instead of on every keystroke; they stand in library order.
const std::vector<std::string>& searchableTexts() {
  // A function-local static is built once, on the first call. Its entry i belongs to
  // `libraryGoals()[i]`, and `libraryPicker` pairs the two vectors by that index.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    for (const LibraryGoal& goal : libraryGoals()) out.push_back(searchableText(goal));
    return out;
  }();
  return texts;
}

// The test is plain substring search, not whole words, so "run" finds "running". An empty word
// list always matches because `all_of` over nothing is true.
bool holdsEvery(std::string_view haystack, const std::vector<std::string>& words) {
  return std::all_of(words.begin(), words.end(), [haystack](const std::string& word) {
    return haystack.find(word) != std::string_view::npos;
  });
}

}  // namespace

// Each pass takes the first word of what is left, cuts it off by its length and trims again.
// Lowering happens per word, after the split. An empty or all-blank search gives no words, which
// matches every goal.
std::vector<std::string> searchWords(std::string_view text) {
  std::vector<std::string> words;
  std::string rest = text::trim(text);
  while (!rest.empty()) {
    std::string word = text::firstWord(rest);
    rest = text::trim(std::string_view(rest).substr(word.size()));
    words.push_back(lowered(word));
  }
  return words;
}

// This rebuilds the goal's text on each call; the picker uses the cached texts instead.
bool matchesSearch(const LibraryGoal& goal, const std::vector<std::string>& words) {
  return holdsEvery(searchableText(goal), words);
}

LibraryPicker libraryPicker(const std::array<plan::EffectiveScorecard, 4>& scorecards,
                            std::string_view scorecardId, const std::optional<std::string>& area,
                            std::string_view text) {
  const std::vector<LibraryGoal>& library = libraryGoals();
  const std::vector<std::string>& texts = searchableTexts();
  const std::vector<std::string> words = searchWords(text);

  LibraryPicker out;
  out.total = library.size();
  // One walk over the four scorecards fills the chips in scorecard order and picks out the chosen
  // card and its areas. It also opens a zero count for each other card, so `elsewhere` keeps
  // scorecard order.
  for (const plan::EffectiveScorecard& card : scorecards) {
    out.scorecards.push_back({card.id, card.name});
    if (card.id == scorecardId) {
      out.scorecard = {card.id, card.name};
      out.areas = card.areas;
    }
    if (card.id != scorecardId) out.elsewhere.push_back({card.id, card.name, 0});
  }

  for (std::size_t i = 0; i < library.size(); ++i) {
    const LibraryGoal& goal = library[i];
    if (!holdsEvery(texts[i], words)) continue;
    // A goal outside the chosen scorecard is counted by its `scorecardId` alone, before the area
    // test, so the area filter never changes the `elsewhere` counts.
    if (goal.scorecardId != scorecardId) {
      auto other =
          std::find_if(out.elsewhere.begin(), out.elsewhere.end(),
                       [&goal](const OtherMatches& o) { return o.id == goal.scorecardId; });
      if (other != out.elsewhere.end()) ++other->count;
      continue;
    }
    // With no area given, every matching goal of the chosen scorecard is kept.
    if (area && goal.area != *area) continue;
    // Every library goal has a first measure; the guard keeps a slip in the tables harmless.
    out.goals.push_back(
        {&goal, goal.measures.empty() ? std::string() : scoring::targetWords(goal.measures[0])});
  }
  // Scorecards with no match are dropped, so `elsewhere` lists only cards the picker can usefully
  // offer.
  std::erase_if(out.elsewhere, [](const OtherMatches& o) { return o.count == 0; });
  return out;
}

// Each picked goal is written from the library goal it points at, together with the target words
// worked out in `libraryPicker`.
plan::Json toJson(const LibraryPicker& picker) {
  plan::Json scorecards = plan::Json::array();
  for (const PickerScorecard& card : picker.scorecards) {
    scorecards.push_back({{"id", card.id}, {"name", card.name}});
  }
  plan::Json goals = plan::Json::array();
  for (const PickerGoal& found : picker.goals) {
    goals.push_back({{"id", found.goal->id},
                     {"name", found.goal->name},
                     {"want", found.goal->want},
                     {"area", found.goal->area},
                     {"targetWords", found.targetWords}});
  }
  plan::Json elsewhere = plan::Json::array();
  for (const OtherMatches& other : picker.elsewhere) {
    elsewhere.push_back({{"id", other.id}, {"name", other.name}, {"count", other.count}});
  }
  return {{"total", picker.total},
          {"scorecards", scorecards},
          {"scorecard", {{"id", picker.scorecard.id}, {"name", picker.scorecard.name}}},
          {"areas", picker.areas},
          {"goals", goals},
          {"elsewhere", elsewhere}};
}

}  // namespace tovrika::goals
