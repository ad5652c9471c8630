/*
 * Finds library goals and topics by linear search over the compiled tables, so the first entry
 * with a matching id or tag wins. Names match through normalisedName, which lowers, trims and
 * collapses blanks character by character. libraryDraft copies a library goal into a draft, and
 * the goal's toJson reuses it for the JSON form.
 */
#include "goals/library/library.h"

#include "support/text.h"

namespace tovrika::goals {
namespace {

bool isBlank(std::string_view character) {
  // A single UTF-8 character is blank when trimming leaves nothing, so text::trim decides which
  // characters count as white space.
  return text::trim(character).empty();
}

// The length of the UTF-8 character that starts at i (a stray byte counts alone).
std::size_t characterSize(std::string_view s, std::size_t i) {
  std::size_t size = 1;
  while (i + size < s.size() && (static_cast<unsigned char>(s[i + size]) & 0xC0) == 0x80) ++size;
  return size;
}

}  // namespace

const LibraryGoal* libraryGoal(std::string_view id) {
  for (const LibraryGoal& goal : libraryGoals()) {
    if (goal.id == id) return &goal;
  }
  return nullptr;
}

const Topic* topic(std::string_view tag) {
  for (const Topic& entry : topics()) {
    if (entry.tag == tag) return &entry;
  }
  return nullptr;
}

const StarterSteps* starterSteps(std::string_view tag) {
  const Topic* entry = topic(tag);
  return entry ? &entry->steps : nullptr;
}

plan::GoalDraft libraryDraft(const LibraryGoal& goal) {
  plan::GoalDraft draft;
  draft.scorecardId = goal.scorecardId;
  // An empty alsoIn list is left unset in the draft rather than copied.
  if (!goal.alsoIn.empty()) draft.alsoIn = goal.alsoIn;
  draft.area = goal.area;
  draft.name = goal.name;
  draft.want = goal.want;
  draft.why = goal.why;
  draft.weeks = goal.weeks;
  draft.rhythm = goal.rhythm;
  draft.measures = goal.measures;
  draft.firstAction = goal.firstAction;
  draft.libraryId = goal.id;
  return draft;
}

bool isFromLibrary(const plan::Goal& goal) {
  return goal.libraryId && libraryGoal(*goal.libraryId) != nullptr;
}

std::string normalisedName(std::string_view name) {
  // For example, "  Run   a 5K!! " becomes "run a 5k": it is trimmed and lowered, each run of
  // blanks becomes one space, and trailing dots and exclamation marks are dropped.
  const std::string trimmed = text::lower(text::trim(name));
  std::string out;
  bool inSpace = false;
  for (std::size_t i = 0; i < trimmed.size();) {
    const std::size_t size = characterSize(trimmed, i);
    const std::string_view character(trimmed.data() + i, size);
    if (isBlank(character)) {
      if (!inSpace) out += ' ';
      inSpace = true;
    } else {
      out += character;
      inSpace = false;
    }
    i += size;
  }
  while (!out.empty() && (out.back() == '.' || out.back() == '!')) out.pop_back();
  return out;
}

const LibraryGoal* libraryGoalNamed(std::string_view name) {
  const std::string wanted = normalisedName(name);
  for (const LibraryGoal& goal : libraryGoals()) {
    // Each library name is normalised again on every call.
    if (normalisedName(goal.name) == wanted) return &goal;
  }
  return nullptr;
}

bool inPlanByLibraryId(const plan::Plan& plan, const LibraryGoal& goal) {
  for (const plan::Goal& held : plan.goals) {
    if (held.libraryId && *held.libraryId == goal.id) return true;
  }
  return false;
}

bool inPlanByLibraryIdOrName(const plan::Plan& plan, const LibraryGoal& goal) {
  const std::string name = normalisedName(goal.name);
  for (const plan::Goal& held : plan.goals) {
    // A held goal matches either through the same library id or through a name equal after
    // normalising, even without any library link.
    if (held.libraryId && *held.libraryId == goal.id) return true;
    if (normalisedName(held.name) == name) return true;
  }
  return false;
}

plan::List<plan::Text> libraryTagsOf(const plan::Goal& goal) {
  // A goal that has no library id, or whose id is missing from the library, gets no tags.
  if (!goal.libraryId) return {};
  const LibraryGoal* linked = libraryGoal(*goal.libraryId);
  return linked ? linked->tags : plan::List<plan::Text>{};
}

plan::Json toJson(const LibraryGoal& goal) {
  plan::GoalDraft draft = libraryDraft(goal);
  // The library id is dropped from the draft so the JSON names the goal only under "id".
  draft.libraryId.reset();
  plan::Json out = plan::toJson(draft);
  out["id"] = goal.id;
  out["tags"] = goal.tags;
  return out;
}

plan::Json toJson(const Topic& entry) {
  return {{"tag", entry.tag},
          {"label", entry.label},
          {"scorecardId", entry.scorecardId},
          {"steps", entry.steps}};
}

}  // namespace tovrika::goals
