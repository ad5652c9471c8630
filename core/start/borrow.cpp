/*
 * Holds the rules for borrowing goals during setup. Picks are made or rebuilt from a base pick,
 * filtered down to the kept ones, and sorted by rating and then by creation order. A tag-weight
 * map built from the picks, the Get to know me answers and the personality trait levels scores
 * each example person for the next suggestion. The same answers mark which of a person's topics
 * show room to grow. goalFromLine reads a typed line into a goal draft that fits the scorecard.
 */
#include "start/borrow.h"

#include <algorithm>
#include <map>

#include "goals/knowme/knowme.h"
#include "goals/reader/reader.h"
#include "plan/scorecards.h"
#include "scoring/target.h"
#include "support/text.h"

namespace tovrika::start {
namespace {

constexpr const char* kOwnPrefix = "own:";

// An unrated goal sits in the middle of the fit scale.
int ratingForOrder(const Pick& pick) {
  return pick.rating.value_or(3);
}

// How much a pick says about its topics.
double pickWeight(const Pick& pick) {
  // Keeping counts 2, a rating of 4 or 5 adds 1.5, and a rating of 1 or 2 takes 1.5 away. A kept
  // goal rated 5 weighs 3.5, while an unkept goal rated 1 weighs -1.5 and pushes its topics down.
  double weight = pick.kept ? 2 : 0;
  if (pick.rating && *pick.rating >= 4) weight += 1.5;
  if (pick.rating && *pick.rating <= 2) weight -= 1.5;
  return weight;
}

// The lower a statement is rated, the more its topic asks for attention.
double answerWeight(double answer) {
  // Only the exact answers -10, -5 and 0 carry weight; any other value, including every positive
  // one, adds nothing.
  if (answer == -10) return 2;
  if (answer == -5) return 1.25;
  if (answer == 0) return 0.5;
  return 0;
}

// When a trait is at the given level, 0.5 is added to each of the row's tags.
struct TraitTags {
  const char* trait;
  const char* level;
  std::vector<std::string> tags;
};

const std::vector<TraitTags>& traitTags() {
  static const std::vector<TraitTags> table = {
      {"outgoing",
       "high",
       {"family", "partner", "friends", "community", "reachout", "gratitude", "listening"}},
      {"outgoing",
       "low",
       {"stress", "sleep", "screens", "reading", "focus", "purpose", "creativity"}},
      {"steady", "low", {"stress", "sleep"}},
      {"organized", "low", {"habits", "planning", "budget", "focus"}},
      {"open", "high", {"learning", "skills", "creativity", "outdoors"}},
  };
  return table;
}

std::map<std::string, double> tagWeights(const std::vector<Pick>& picks,
                                         const plan::Map<double>& assessment,
                                         const plan::Map<double>& personality) {
  // Each tag sums three sources: every tag of a pick gets that pick's weight, each answered
  // statement's tag gets its answer weight, and each matching trait row adds 0.5.
  std::map<std::string, double> weights;
  for (const Pick& pick : picks) {
    double weight = pickWeight(pick);
    for (const std::string& tag : pick.tags) weights[tag] += weight;
  }
  for (const knowme::Statement& statement : knowme::statements()) {
    auto answer = assessment.find(statement.id);
    if (answer != assessment.end()) weights[statement.tag] += answerWeight(answer->second);
  }
  plan::Map<std::string> levels = knowme::traitLevels(personality);
  for (const TraitTags& row : traitTags()) {
    auto level = levels.find(row.trait);
    // The level must equal the row's level exactly; a trait with no level is skipped.
    if (level == levels.end() || level->second != row.level) continue;
    for (const std::string& tag : row.tags) weights[tag] += 0.5;
  }
  return weights;
}

}  // namespace

const char* const kLineNotRead =
    "Ostrel could not turn this line into a goal. Try saying what you will do and how often, "
    "like \"Walk 30 minutes, 4 days a week\".";

Pick* findPick(std::vector<Pick>& picks, std::string_view key) {
  for (Pick& pick : picks) {
    if (pick.key == key) return &pick;
  }
  return nullptr;
}

const Pick* findPick(const std::vector<Pick>& picks, std::string_view key) {
  for (const Pick& pick : picks) {
    if (pick.key == key) return &pick;
  }
  return nullptr;
}

bool updatePick(std::vector<Pick>& picks, const std::string& key, const PickChange& change,
                const Pick& base, int nextSeq) {
  Pick* pick = findPick(picks, key);
  bool made = false;
  // An own goal made again from an edited line starts over.
  if (pick == nullptr || (base.source == "own" && base.line != pick->line)) {
    made = true;
    // A rebuilt pick takes nextSeq, so it sorts as new, and it starts unkept and unrated before
    // the change is applied.
    Pick fresh = base;
    fresh.key = key;
    fresh.kept = false;
    fresh.rating.reset();
    fresh.seq = nextSeq;
    if (pick == nullptr) {
      picks.push_back(std::move(fresh));
      // The pointer is taken after push_back, because push_back may move the vector's elements.
      pick = &picks.back();
    } else {
      *pick = std::move(fresh);
    }
  }
  // Only the fields the change sets are written, so an empty change just makes or rebuilds the
  // pick.
  if (change.kept) pick->kept = *change.kept;
  if (change.rating) pick->rating = *change.rating;
  return made;
}

std::vector<const Pick*> keptPicks(const std::vector<Pick>& picks,
                                   const std::optional<plan::Map<std::string>>& goalLines) {
  std::vector<const Pick*> kept;
  for (const Pick& pick : picks) {
    if (!pick.kept) continue;
    if (pick.source == "own") {
      // The line id is the key after its four-character prefix; a key without the prefix looks up
      // "".
      std::string lineId = pick.key.rfind(kOwnPrefix, 0) == 0 ? pick.key.substr(4) : "";
      // An own pick counts only while goal lines exist and the line's trimmed text still equals
      // the text the pick was made from.
      if (!goalLines) continue;
      auto line = goalLines->find(lineId);
      if (line == goalLines->end() || text::trim(line->second) != pick.line) continue;
    }
    kept.push_back(&pick);
  }
  return kept;
}

void sortByDefaultOrder(std::vector<const Pick*>& picks) {
  // stable_sort keeps the input order for equal elements; seq breaks ties between equal ratings.
  std::stable_sort(picks.begin(), picks.end(), [](const Pick* a, const Pick* b) {
    if (ratingForOrder(*a) != ratingForOrder(*b)) return ratingForOrder(*a) > ratingForOrder(*b);
    return a->seq < b->seq;
  });
}

std::optional<Suggestion> suggestedPerson(std::string_view scorecardId,
                                          const std::vector<std::string>& openedIds,
                                          const std::vector<Pick>& picks,
                                          const plan::Map<double>& assessment,
                                          const plan::Map<double>& personality) {
  std::map<std::string, double> weights = tagWeights(picks, assessment, personality);
  std::optional<Suggestion> best;
  for (const ExamplePerson* person : examplePeopleOf(scorecardId)) {
    // People already opened are skipped, so once everyone has been opened the result is empty.
    if (std::find(openedIds.begin(), openedIds.end(), person->id) != openedIds.end()) continue;
    double sum = 0;
    // operator[] gives 0 for a tag that nothing weighted.
    for (const std::string& tag : person->tags) sum += weights[tag];
    // The sum is averaged over the person's tags, and an empty tag list divides by 1. Strict >
    // keeps the earliest of equal scores.
    double score = sum / static_cast<double>(std::max<std::size_t>(1, person->tags.size()));
    if (!best || score > best->score) best = Suggestion{person, score};
  }
  return best;
}

std::vector<std::string> roomToGrow(std::string_view scorecardId, const ExamplePerson& person,
                                    const plan::Map<double>& assessment) {
  std::vector<std::string> growing;
  // A focus area counts only if some statement of this scorecard with that tag was answered 0 or
  // lower; one such answer is enough.
  for (const std::string& tag :
       knowme::focusAreas(assessment, std::vector<std::string>{std::string(scorecardId)})) {
    for (const knowme::Statement& statement : knowme::statements()) {
      if (statement.scorecardId != scorecardId || statement.tag != tag) continue;
      auto answer = assessment.find(statement.id);
      if (answer != assessment.end() && answer->second <= 0) {
        growing.push_back(tag);
        break;
      }
    }
  }
  std::vector<std::string> match;
  // The result follows the person's tag order, not the order of the focus areas.
  for (const std::string& tag : person.tags) {
    if (std::find(growing.begin(), growing.end(), tag) != growing.end()) match.push_back(tag);
  }
  return match;
}

Result<plan::GoalDraft> goalFromLine(std::string_view line, const std::string& scorecardId) {
  // Every read failure returns kLineNotRead; only an unknown scorecard gets its own message.
  const Error failed{kLineNotRead};
  const plan::EffectiveScorecard* scorecard = plan::builtInScorecard(scorecardId);
  if (scorecard == nullptr) return Error{"There is no scorecard called " + scorecardId + "."};
  if (text::trim(line).empty()) return failed;
  plan::GoalDraft draft = goals::reader::readSentence(line, scorecardId);
  draft.name = text::trim(draft.name);
  // Only the first measure must have a complete target at this point; later incomplete measures
  // are dropped below rather than failing the whole line.
  if (draft.name.empty() || draft.measures.empty() ||
      !scoring::isTargetComplete(draft.measures.front())) {
    return failed;
  }
  draft.scorecardId = scorecardId;
  if (draft.alsoIn) {
    auto& also = *draft.alsoIn;
    // The goal's own scorecard is removed from alsoIn, so it is never listed as a second scorecard
    // for the goal.
    also.erase(std::remove(also.begin(), also.end(), scorecardId), also.end());
  }
  const auto& areas = scorecard->areas;
  // An area the scorecard does not list is replaced by the scorecard's first area; when there are
  // no areas, the reader's area stands.
  if (std::find(areas.begin(), areas.end(), draft.area) == areas.end() && !areas.empty()) {
    draft.area = areas.front();
  }
  // The negated test also catches NaN, which then becomes 12 weeks.
  if (!(draft.weeks > 0)) draft.weeks = 12;
  auto& measures = draft.measures;
  measures.erase(std::remove_if(measures.begin(), measures.end(),
                                [](const plan::DraftMeasure& measure) {
                                  return !scoring::isTargetComplete(measure);
                                }),
                 measures.end());
  return draft;
}

}  // namespace tovrika::start
