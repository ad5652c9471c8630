/*
 * Decides which topics a goal is about. A goal linked to a library goal by id, or named like one,
 * takes that library goal's tags. Otherwise its name, want, area and measure labels are
 * lower-cased and matched against each topic's keyword stems, scorecard by scorecard. The first
 * scorecard with any match supplies up to two topics, those with the most matching stems.
 * stemMatches accepts a stem only where it begins a word, and topicCount counts a topic's stems
 * that pass that test.
 */
#include "guidance/topics.h"

#include <algorithm>

#include "goals/library/library.h"
#include "support/text.h"

namespace tovrika::guidance {

const std::vector<TopicStems>& topicStems() {
  // Built once on first use. Stems are lower-case and match at the start of a word, so "cycl"
  // covers "cycling"; stems with spaces, such as "say no", match phrases. Each stem counts at most
  // once per topic, however often it appears.
  static const std::vector<TopicStems> table = {
      {"movement",
       {"exercis", "walk", "run", "jog", "steps", "cardio", "gym", "bike", "cycl", "swim",
        "workout", "yoga", "stretch", "sport"}},
      {"strength",
       {"strength", "strong", "push-up", "pushup", "lift", "weights", "muscle", "plank"}},
      {"sleep", {"sleep", "slept", "bed", "rested", "nap"}},
      {"stress", {"stress", "calm", "breath", "meditat", "relax", "worr", "mindful", "pause"}},
      {"food",
       {"eat", "meal", "cook", "vegetable", "fruit", "dinner", "breakfast", "sugar", "snack"}},
      {"water", {"water", "hydrat"}},
      {"checkups", {"checkup", "check-up", "doctor", "dentist", "appointment", "screening"}},
      {"outdoors", {"outdoor", "outside", "nature", "park", "hike", "hiking", "garden", "trail"}},
      {"screens", {"screen", "phone", "scroll", "social media"}},
      {"family",
       {"family", "mom", "dad", "mother", "father", "sister", "brother", "kids", "child", "parent",
        "daughter", "grand"}},
      {"partner", {"partner", "spouse", "wife", "husband", "date night", "marriage"}},
      {"friends", {"friend"}},
      {"listening", {"listen"}},
      {"community", {"communit", "volunteer", "neighbor", "pantry", "church", "club"}},
      {"gratitude", {"thank", "grateful", "gratitude", "appreciat"}},
      {"boundaries", {"boundar", "say no", "overtime", "time off"}},
      {"reachout", {"reach out", "call", "letter", "visit"}},
      {"budget", {"budget"}},
      {"saving", {"sav", "cushion", "rainy day", "emergency fund", "set aside"}},
      {"debt", {"debt", "loan", "credit card", "owe", "pay off", "pay down"}},
      {"spending",
       {"spend", "spent", "buy", "bought", "shopping", "eating out", "subscription", "lunch"}},
      {"income", {"income", "earn", "raise", "salary", "pay talk", "side job", "sell"}},
      {"giving", {"donat", "charit", "giving", "give to"}},
      {"planning", {"plan", "retire", "bills"}},
      {"awareness",
       {"track", "statement", "money check", "look at my money", "accounts", "came in"}},
      {"learning", {"learn", "course", "class", "lesson", "language", "teach"}},
      {"reading", {"read", "book", "pages"}},
      {"skills", {"skill", "practic", "certificat", "exam", "stud", "instrument", "train"}},
      {"career", {"career", "job", "resume", "promotion", "interview", "work"}},
      {"focus", {"focus", "distract", "deep work", "attention"}},
      {"purpose", {"purpose", "values", "meaning", "reflect", "matter", "dream"}},
      {"creativity",
       {"creat", "draw", "paint", "music", "song", "craft", "make something", "sketch", "poem",
        "story"}},
      {"habits", {"habit", "routine", "journal", "morning", "every day", "daily"}},
  };
  return table;
}

namespace {

// Bytes of characters beyond ASCII count as letters, so a stem inside "café" or "naïve" is
// not taken for the start of a word.
bool isWordByte(unsigned char c) {
  // Works byte by byte, so every UTF-8 byte of a non-ASCII letter counts as a word byte.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c >= 0x80;
}

// An unknown topic gives nullptr, which topicCount turns into 0.
const TopicStems* stemsOf(std::string_view topic) {
  for (const auto& entry : topicStems()) {
    if (topic == entry.topic) return &entry;
  }
  return nullptr;
}

std::string wordsOf(const plan::Goal& goal, const scoring::ScoringIndex& index) {
  // The fields are joined with spaces so the end of one cannot run into the start of the next,
  // then lower-cased to match the lower-case stems.
  std::string words = goal.name + " " + goal.want + " " + goal.area;
  for (const auto& measure : index.measuresOf(goal.id)) words += " " + measure.label;
  return text::lower(words);
}

}  // namespace

bool stemMatches(std::string_view text, std::string_view stem) {
  // An empty stem would be found at position 0 of any text, so it is rejected up front.
  if (stem.empty()) return false;
  // Every occurrence is tried, not just the first. In "brunch run" with stem "run", the hit at 1
  // follows "b" and fails; the next at 7 follows a space and matches.
  for (auto at = text.find(stem); at != std::string_view::npos; at = text.find(stem, at + 1)) {
    if (at == 0 || !isWordByte(static_cast<unsigned char>(text[at - 1]))) return true;
  }
  return false;
}

int topicCount(std::string_view text, std::string_view topic) {
  const TopicStems* entry = stemsOf(topic);
  if (!entry) return 0;
  return static_cast<int>(std::count_if(entry->stems.begin(), entry->stems.end(),
                                        [&](const char* stem) { return stemMatches(text, stem); }));
}

std::vector<std::string> goalTopics(const plan::Goal& goal, const scoring::ScoringIndex& index) {
  // A libraryId that does not resolve falls through to the lookup by name.
  if (goal.libraryId) {
    if (const goals::LibraryGoal* linked = goals::libraryGoal(*goal.libraryId)) return linked->tags;
  }
  if (const goals::LibraryGoal* named = goals::libraryGoalNamed(goal.name)) return named->tags;

  const std::string words = wordsOf(goal, index);
  std::vector<std::string> scorecards = {goal.scorecardId};
  scorecards.insert(scorecards.end(), goal.alsoIn.begin(), goal.alsoIn.end());
  for (const auto& scorecardId : scorecards) {
    struct Counted {
      std::string topic;
      int count;
    };
    std::vector<Counted> counted;
    for (const auto& topic : goals::scorecardTopics(scorecardId)) {
      // Topics with no matching stem are dropped, so only matched topics compete.
      if (int count = topicCount(words, topic); count > 0) counted.push_back({topic, count});
    }
    // A scorecard with no match passes to the next one; if none match, the goal has no topics.
    if (counted.empty()) continue;
    // Stable, so equal counts keep the scorecard's topic order.
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Counted& a, const Counted& b) { return a.count > b.count; });
    std::vector<std::string> out;
    // At most two topics are kept. If the scorecard lists movement, sleep and stress with counts
    // 2, 1 and 2, the sort gives movement, stress, sleep, and movement and stress are kept.
    for (std::size_t i = 0; i < counted.size() && i < 2; ++i) out.push_back(counted[i].topic);
    return out;
  }
  return {};
}

}  // namespace tovrika::guidance
