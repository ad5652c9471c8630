#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "plan/records.h"
#include "start/borrow.h"
#include "start/target_editor.h"

// A Getting Started run for one scorecard: the first run (five steps, for Healthy Me) or the
// setup of a further scorecard (three). Runs are kept in memory for as long as the program
// runs, by plan and scorecard, so leaving halfway and coming back finds the same step and the
// same picks; a new plan starts afresh. Nothing here writes the plan: finishing hands the
// goals to create back to the page, which adds them through the plan's actions.
namespace tovrika::start {

struct Flow {
  std::string key;
  std::string scorecardId;
  std::vector<std::string> steps;
  bool firstRun = false;
  int stepIndex = 0;
  // Borrowing and ranking.
  std::vector<Pick> picks;
  int nextSeq = 0;
  std::vector<std::string> openedIds;
  std::optional<std::string> openId;
  std::optional<std::vector<std::string>> manualOrder;  // once the person has reordered
  // Marks that last while the page shows the run.
  bool nameError = false;
  bool keepError = false;
  bool openDeeper = false;
  std::set<std::string> failedLines;  // forgotten when the step is left

  const std::string& step() const { return steps.at(static_cast<std::size_t>(stepIndex)); }
};

// The run for a scorecard in the session plan: the one kept in memory, or a new one starting
// where the rules say. The marks start clear either way.
Flow& openFlow(const plan::Plan& plan, const std::string& scorecardId, bool firstRun);
Flow* findFlow(const std::string& key);
void forgetFlow(const std::string& key);

// The step's name under the dots ("For My Eyes Only"…), or "" for an unknown step.
std::string stepName(const std::string& step);

// Continue (also "Skip for now"). Returns the anchor to focus when it stops at the name.
std::optional<std::string> continueFlow(Flow& flow, const plan::Plan& plan);
// Back; false when the run is on its first step, so Back leaves it.
bool backFlow(Flow& flow, const plan::Plan& plan);
// To a step of the run, for an edit target or a "Borrow goals" button; `deeper` also asks for
// the personality questions to be opened.
bool jumpTo(Flow& flow, const plan::Plan& plan, const std::string& step, bool deeper);

void openPerson(Flow& flow, const std::string& personId);

// Keeps, unkeeps or rates a goal: a library goal by its id, an own goal by "own:{line id}".
Status pickGoal(Flow& flow, const std::string& key, const PickChange& change);
// Reads a goal line into a goal card; a line that cannot be read is marked failed.
Status turnLineIntoGoal(Flow& flow, const plan::Plan& plan, const std::string& lineId);

// The kept goals in rank order.
std::vector<const Pick*> rankedGoals(const Flow& flow, const plan::Plan& plan);
void reorder(Flow& flow, const std::vector<std::string>& keys);

// A kept goal's why, as typed.
Status setWhy(Flow& flow, const std::string& key, const std::string& why);
// A kept goal's first target: written only when the measure can take it; the check says why
// not, or the new target in words.
Result<TargetCheck> setTarget(Flow& flow, const std::string& key, double target);

struct NewGoal {
  plan::GoalDraft draft;
  std::string state;  // "active" or "later"
};

// The goals to create, in rank order: active while there is room, then Later. With nothing
// kept the run goes back to "Borrow goals" with the keep error and gives none. A run that
// gives goals is forgotten: the next visit starts afresh.
std::vector<NewGoal> finishFlow(Flow& flow, const plan::Plan& plan);

}  // namespace tovrika::start
