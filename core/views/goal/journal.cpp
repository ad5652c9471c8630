/*
 * Lists the journal entries tied to one goal for its page. journalJson picks the plan's entries
 * whose goalId matches, orders them newest first, and maps each to a row with a relative day, a
 * mood and a link. journalMoodJson turns a stored mood number into one of the five fixed moods in
 * kJournalMoods, or null.
 */
#include "views/goal/journal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plan/dates.h"
#include "support/links.h"

namespace tovrika::views::goal {
namespace {

using Json = nlohmann::json;

// One mood's words: word is the short label that also forms the title, felt is the longer phrase.
struct JournalMood {
  const char* level;  // the face that pictures it
  const char* word;
  const char* felt;
};

// Mood n is drawn with the face of level n: 1 off course up to 5 great.
constexpr JournalMood kJournalMoods[5] = {{"off", "Rough", "Felt rough"},
                                          {"slipping", "Low", "Felt low"},
                                          {"soso", "Okay", "Felt okay"},
                                          {"good", "Good", "Felt good"},
                                          {"great", "Great", "Felt great"}};

Json journalMoodJson(const plan::Opt<double>& mood) {
  // A missing, NaN or infinite mood shows no mood.
  if (!mood || !std::isfinite(*mood)) return nullptr;
  // Rounds to the nearest whole step, halves away from zero: 3.4 reads Okay and 4.5 reads Great.
  // Anything that rounds outside 1 to 5, such as 0.4 or 5.6, shows no mood.
  const double step = std::round(*mood);
  if (step < 1 || step > 5) return nullptr;
  const JournalMood& found = kJournalMoods[static_cast<int>(step) - 1];
  return {{"level", found.level},
          {"word", found.word},
          {"title", std::string("Mood: ") + found.word},
          {"felt", found.felt}};
}

}  // namespace

Json journalJson(const plan::Plan& plan, const plan::Goal& goal, const std::string& today) {
  std::vector<const plan::JournalEntry*> entries;
  for (const auto& entry : plan.journal) {
    // Entries with no goalId belong to no goal and are left out.
    if (entry.goalId && *entry.goalId == goal.id) entries.push_back(&entry);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const plan::JournalEntry* a, const plan::JournalEntry* b) {
                     // The later date comes first; on the same date, the later createdAt comes
                     // first. stable_sort keeps plan order for entries that tie on both.
                     if (a->date != b->date) return a->date > b->date;
                     return a->createdAt > b->createdAt;
                   });
  Json rows = Json::array();
  for (const auto* entry : entries) {
    rows.push_back({{"id", entry->id},
                    {"day", dates::relativeDay(entry->date, today)},
                    {"mood", journalMoodJson(entry->mood)},
                    {"text", entry->text},
                    {"link", links::linkJson(entry->link)}});
  }
  return {{"entries", std::move(rows)}};
}

}  // namespace tovrika::views::goal
