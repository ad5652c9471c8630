/*
 * Turns text into sets of word stems and scores every library goal against a sentence. A stem set
 * is made by lowercasing, splitting on any byte outside a to z, dropping words under three letters
 * and stop words, and stemming the rest. libraryIndex builds, once, each goal's stems from its
 * name, its first measure's label and its want, and counts how many goals hold each stem.
 * libraryMatches then walks libraryGoals() by position and reads the index at the same position,
 * so both must list the goals in the same order. defaultLibraryGoal maps a topic tag to a library
 * goal id.
 */
#include <cmath>
#include <map>
#include <set>

#include "goals/library/library.h"
#include "goals/reader/internal.h"
#include "goals/reader/reader.h"
#include "support/text.h"

// The comparison of a sentence with the goal library: shared word stems, weighed by where
// they stand in a library goal and by how rare they are across the library, plus shared
// topics.
namespace tovrika::goals::reader {
namespace {

const StemSet& stemStopWords() {
  // Function-local static, built on the first call. The list is checked against lowercased words
  // before they are stemmed.
  static const StemSet words = {
      "i",     "me",     "my",     "we",     "our",     "you",    "your",    "a",      "an",
      "the",   "to",     "of",     "for",    "in",      "on",     "at",      "by",     "with",
      "and",   "or",     "but",    "so",     "that",    "this",   "it",      "is",     "am",
      "are",   "be",     "been",   "do",     "does",    "did",    "get",     "got",    "have",
      "has",   "had",    "make",   "keep",   "take",    "go",     "want",    "would",  "like",
      "need",  "will",   "can",    "more",   "less",    "least",  "most",    "every",  "each",
      "per",   "than",   "then",   "from",   "into",    "out",    "up",      "down",   "no",
      "not",   "one",    "two",    "three",  "four",    "five",   "six",     "seven",  "eight",
      "nine",  "ten",    "day",    "days",   "week",    "weeks",  "month",   "months", "year",
      "time",  "times",  "number", "dollar", "dollars", "minute", "minutes", "hour",   "hours",
      "thing", "things", "some",   "any",    "all",     "just",   "really",  "very",   "much",
      "many",  "about",  "over",   "under",  "within",  "first",  "next",    "new"};
  return words;
}

bool endsWith(const std::string& w, std::string_view end) {
  // The size check comes first, so w.size() - end.size() is never taken for a word shorter than
  // the ending.
  return w.size() >= end.size() && w.compare(w.size() - end.size(), end.size(), end) == 0;
}

struct IndexedGoal {
  // all is the union of the three parts, so a stem found in both name and want appears once in it.
  StemSet name, label, want, all;
};

struct LibraryIndex {
  std::vector<IndexedGoal> goals;  // in library order
  // The number of goals whose all set holds the stem; a goal counts a stem once, however many of
  // its parts hold it.
  std::map<std::string, int, std::less<>> documentFrequency;
};

const LibraryIndex& libraryIndex() {
  static const LibraryIndex index = [] {
    LibraryIndex out;
    for (const LibraryGoal& goal : libraryGoals()) {
      IndexedGoal indexed;
      indexed.name = stemSet(goal.name);
      // Only the first measure's label is indexed; a goal with no measures keeps an empty label.
      if (!goal.measures.empty()) indexed.label = stemSet(goal.measures.front().label);
      indexed.want = stemSet(goal.want);
      for (const StemSet* part : {&indexed.name, &indexed.label, &indexed.want}) {
        indexed.all.insert(part->begin(), part->end());
      }
      for (const std::string& s : indexed.all) ++out.documentFrequency[s];
      out.goals.push_back(std::move(indexed));
    }
    return out;
  }();
  return index;
}

}  // namespace

StemSet stemSet(std::string_view text) {
  StemSet out;
  const std::string lowered = text::lower(text);
  std::string piece;
  auto flush = [&] {
    if (piece.size() >= 3 && stemStopWords().find(piece) == stemStopWords().end()) {
      out.insert(stem(piece));
    }
    piece.clear();
  };
  for (char c : lowered) {
    if (c >= 'a' && c <= 'z') {
      piece += c;
    } else {
      flush();
    }
  }
  // This last flush keeps the word that ends the text.
  flush();
  return out;
}

std::vector<LibraryMatch> libraryMatches(const StemSet& sentence,
                                         const std::vector<TopicHit>& hits) {
  const LibraryIndex& index = libraryIndex();
  std::set<std::string, std::less<>> hitTags;
  for (const TopicHit& hit : hits) hitTags.insert(tagOf(hit));
  std::vector<LibraryMatch> out;
  const auto& goals = libraryGoals();
  for (std::size_t i = 0; i < goals.size(); ++i) {
    const IndexedGoal& indexed = index.goals[i];
    LibraryMatch match;
    match.goal = &goals[i];
    for (const std::string& s : sentence) {
      if (indexed.all.find(s) == indexed.all.end()) continue;
      // A stem in the goal's name weighs 3, one only in its label weighs 2, and one only in its
      // want weighs 1. Dividing by the square root of the number of goals holding the stem means a
      // name stem found in 4 goals adds 3 / 2 = 1.5.
      const double weight = indexed.name.count(s) ? 3 : indexed.label.count(s) ? 2 : 1;
      // The find always succeeds, because every stem in indexed.all was counted when the index was
      // built.
      match.words += weight / std::sqrt(index.documentFrequency.find(s)->second);
    }
    for (std::size_t t = 0; t < goals[i].tags.size(); ++t) {
      // The goal's first tag counts 2 when a topic hit has it, and each later tag counts 1.
      if (hitTags.count(goals[i].tags[t])) match.tags += t == 0 ? 2 : 1;
    }
    // cover is not part of score.
    match.score = match.words + match.tags;
    if (!indexed.want.empty()) {
      std::size_t shared = 0;
      for (const std::string& s : indexed.want) shared += sentence.count(s);
      // The share of the goal's want stems that the sentence holds. With want {sav, emergency,
      // fund} and a sentence holding sav and fund, cover is 2 / 3. A goal with an empty want
      // leaves cover as LibraryMatch sets it.
      match.cover = static_cast<double>(shared) / static_cast<double>(indexed.want.size());
    }
    out.push_back(match);
  }
  return out;
}

const char* defaultLibraryGoal(std::string_view tag) {
  static const std::map<std::string, const char*, std::less<>> defaults = {
      {"movement", "h-move-4-days"},
      {"strength", "h-strength-twice"},
      {"sleep", "h-bed-on-time"},
      {"stress", "h-quiet-minutes"},
      {"water", "h-drink-water"},
      {"outdoors", "h-time-outdoors"},
      {"screens", "h-evening-screens"},
      {"partner", "p-weekly-date"},
      {"friends", "p-reach-out-to-friends"},
      {"listening", "p-listen-well"},
      {"gratitude", "p-say-thanks-at-home"},
      {"saving", "m-save-every-week"},
      {"debt", "m-pay-down-a-debt"},
      {"income", "m-side-project-income"},
      {"giving", "m-give-weekly"},
      {"learning", "b-finish-a-course"},
      {"reading", "b-read-every-day"},
      {"skills", "b-practice-a-skill"},
      {"focus", "b-focus-hour"},
      {"creativity", "b-make-something"},
  };
  auto it = defaults.find(tag);
  // Tags not in the map give null.
  return it == defaults.end() ? nullptr : it->second;
}

std::string stem(std::string w) {
  // The rules run in order: plural, then -ly, then -ing or -ed, then a final e, then a doubled
  // final consonant. So save, saves, saved and saving all become "sav". "studies" becomes "study",
  // "class" keeps its s, and "running" becomes "runn" and then "run".
  if (w.size() > 4 && endsWith(w, "ies")) {
    w.replace(w.size() - 3, 3, "y");
  } else if (w.size() > 3 && endsWith(w, "s") && !endsWith(w, "ss")) {
    w.pop_back();
  }
  if (w.size() > 5 && endsWith(w, "ly")) w.resize(w.size() - 2);
  if (w.size() > 5 && endsWith(w, "ing")) {
    w.resize(w.size() - 3);
  } else if (w.size() > 4 && endsWith(w, "ed")) {
    w.resize(w.size() - 2);
  }
  if (w.size() > 3 && endsWith(w, "e")) w.pop_back();
  if (w.size() > 3 && w[w.size() - 1] == w[w.size() - 2] &&
      std::string_view("aeiou").find(w.back()) == std::string_view::npos) {
    w.pop_back();
  }
  return w;
}

std::vector<std::string> stems(std::string_view text) {
  StemSet set = stemSet(text);
  // The stems come in the set's own order, each once.
  return {set.begin(), set.end()};
}

}  // namespace tovrika::goals::reader
