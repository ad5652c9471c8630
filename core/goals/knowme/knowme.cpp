/*
 * Turns the stored answer maps of the three questionnaires into counts, focus tags, style
 * sentences and trait results by walking the compiled tables and looking each id up in the
 * answers. Because every function walks a table rather than the map, its output follows
 * questionnaire order. knowmeAnswerOf is the single lookup, and a missing id means unanswered.
 * traitResults feeds both traitLevels and, one result at a time, toJson, while tagLabel borrows
 * the library's topic labels.
 */
#include "goals/knowme/knowme.h"

#include <algorithm>
#include <cmath>

#include "goals/library/library.h"

namespace tovrika::knowme {
namespace {

// Null when the id has no entry; any stored value, 0 included, counts as an answer.
const double* knowmeAnswerOf(const Answers& answers, const std::string& id) {
  auto found = answers.find(id);
  return found == answers.end() ? nullptr : &found->second;
}

bool countsForScorecard(const Statement& statement,
                        const std::optional<std::vector<std::string>>& scorecardIds) {
  // Without a list every statement counts; an empty list lets none count.
  if (!scorecardIds) return true;
  return std::find(scorecardIds->begin(), scorecardIds->end(), statement.scorecardId) !=
         scorecardIds->end();
}

// A trait's level from the mean of its four answers; the bounds themselves are "middle".
const char* levelOfMean(double mean) {
  // A mean of exactly 3.5 is "middle", while 3.75 is "high"; likewise 2.5 is "middle" and 2.25 is
  // "low".
  if (mean > 3.5) return "high";
  if (mean < 2.5) return "low";
  return "middle";
}

const std::string& wordsOfLevel(const Trait& trait, const std::string& level) {
  if (level == "high") return trait.high;
  if (level == "low") return trait.low;
  return trait.middle;
}

}  // namespace

int answeredCount(const Answers& assessment, std::string_view scorecardId) {
  int count = 0;
  for (const Statement& statement : statements()) {
    if (statement.scorecardId == scorecardId && knowmeAnswerOf(assessment, statement.id)) {
      ++count;
    }
  }
  return count;
}

std::vector<std::string> focusAreas(const Answers& assessment,
                                    const std::optional<std::vector<std::string>>& scorecardIds) {
  struct TagTotal {
    std::string tag;
    double total = 0;
    int count = 0;
    double average = 0;
  };
  std::vector<TagTotal> tags;  // in the order the tags first met an answer
  for (const Statement& statement : statements()) {
    if (!countsForScorecard(statement, scorecardIds)) continue;
    const double* answer = knowmeAnswerOf(assessment, statement.id);
    if (!answer) continue;
    // A linear search keeps the tags in first-met order, which the stable sort below needs to
    // break ties.
    auto found = std::find_if(tags.begin(), tags.end(),
                              [&](const TagTotal& t) { return t.tag == statement.tag; });
    if (found == tags.end()) found = tags.insert(tags.end(), TagTotal{statement.tag});
    found->total += *answer;
    ++found->count;
  }
  // Each entry was created with an answer, so count is at least 1 and the division is safe.
  for (TagTotal& t : tags) t.average = t.total / t.count;
  // Ascending, so the lowest-rated tags come first. With averages a -5, b -5 and c 0, the order is
  // a, b, c.
  std::stable_sort(tags.begin(), tags.end(),
                   [](const TagTotal& a, const TagTotal& b) { return a.average < b.average; });
  std::vector<std::string> out;
  for (std::size_t i = 0; i < tags.size() && i < 3; ++i) out.push_back(tags[i].tag);
  return out;
}

std::string tagLabel(std::string_view tag) {
  // Only an ASCII lower-case first byte is raised, so "sleep" without a topic becomes "Sleep". A
  // first character of several bytes is left unchanged.
  if (const goals::Topic* topic = goals::topic(tag)) return topic->label;
  std::string out(tag);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

std::vector<std::string> styleSentences(const Answers& style) {
  std::vector<std::string> out;
  for (const StyleQuestion& question : styleQuestions()) {
    const double* answer = knowmeAnswerOf(style, question.id);
    if (!answer) continue;
    // -10 picks sentence 0, -5 picks 1, 0 picks 2, 5 picks 3 and 10 picks 4. Any value with a
    // magnitude of 10 or more counts as strong, and 7 picks 3.
    const bool strong = std::abs(*answer) >= 10;
    std::size_t which = 2;
    if (*answer < 0) which = strong ? 0 : 1;
    if (*answer > 0) which = strong ? 4 : 3;
    out.push_back(question.sentences[which]);
  }
  return out;
}

std::optional<std::string> styleSentence(const Answers& style) {
  std::vector<std::string> sentences = styleSentences(style);
  if (sentences.empty()) return std::nullopt;
  std::string out = sentences[0];
  for (std::size_t i = 1; i < sentences.size(); ++i) out += " " + sentences[i];
  return out;
}

std::vector<TraitResult> traitResults(const Answers& personality) {
  std::vector<TraitResult> out;
  for (const Trait& trait : traits()) {
    TraitResult result;
    result.trait = &trait;
    int statementCount = 0;
    double total = 0;
    for (const PersonalityStatement& statement : personalityStatements()) {
      if (statement.trait != trait.id) continue;
      ++statementCount;
      const double* answer = knowmeAnswerOf(personality, statement.id);
      // Values outside 1 to 5 leave the trait unfinished, although personalityAnswered still
      // counts them.
      if (!answer || *answer < 1 || *answer > 5) continue;
      ++result.answered;
      // A reverse-keyed statement is flipped, so 5 counts as 1 and 2 counts as 4.
      total += statement.reverse ? 6 - *answer : *answer;
    }
    // The mean needs every statement of the trait. Answers 4, 5, reversed 2 (counted as 4) and 3
    // total 16, giving a mean of 4.0 and the level "high".
    if (result.answered == statementCount && statementCount > 0) {
      result.mean = total / statementCount;
      result.level = levelOfMean(*result.mean);
    }
    out.push_back(std::move(result));
  }
  return out;
}

plan::Map<std::string> traitLevels(const Answers& personality) {
  plan::Map<std::string> out;
  for (const TraitResult& result : traitResults(personality)) {
    if (result.level) out[result.trait->id] = *result.level;
  }
  return out;
}

int personalityAnswered(const Answers& personality) {
  int count = 0;
  for (const PersonalityStatement& statement : personalityStatements()) {
    if (knowmeAnswerOf(personality, statement.id)) ++count;
  }
  return count;
}

double personalityStop(double answer) {
  // Answer 1 shows as -10, 3 as 0 and 5 as 10.
  return (answer - 3) * 5;
}

// Rounded half up, as the page rounds.
double personalityAnswerOfStop(double stop) {
  // Stop 7.5 gives floor(2.0) + 3 = 5, and stop -7.5 gives floor(-1.0) + 3 = 2.
  return std::floor(stop / 5 + 0.5) + 3;
}

plan::Json toJson(const TraitResult& result) {
  const Trait& trait = *result.trait;
  plan::Json out = {{"trait", trait.id},
                    {"name", trait.name},
                    {"lowPole", trait.lowPole},
                    {"highPole", trait.highPole},
                    {"answered", result.answered}};
  if (!result.mean) {
    // Without a mean the object carries only this progress text, with no level, words or position.
    out["progress"] = std::to_string(result.answered) + " of 4 answered so far.";
    return out;
  }
  const std::string& level = *result.level;
  const char* where = level == "high"  ? "closer to the second"
                      : level == "low" ? "closer to the first"
                                       : "about in the middle";
  out["mean"] = *result.mean;
  out["level"] = level;
  out["words"] = wordsOfLevel(trait, level);
  // Where the marker sits on the bar between the two poles, from 0 to 1.
  out["position"] = (*result.mean - 1) / 4;
  out["description"] = "Between \"" + trait.lowPole + "\" and \"" + trait.highPole + "\": " + where;
  return out;
}

}  // namespace tovrika::knowme
