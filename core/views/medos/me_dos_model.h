#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"
#include "scoring/urgency.h"
#include "views/medos/me_dos_page.h"

// What both views of the Me Dos page are drawn from: the ranked open Me Dos, the done list,
// the filter test and the names rows show.
namespace tovrika::views::medos {

// The names a row shows, read once per answer: scorecards by their current names, goals by id.
struct MeDoNames {
  std::map<std::string, std::string> scorecards;
  std::map<std::string, const plan::Goal*> goals;

  const plan::Goal* goal(const std::optional<std::string>& id) const;
  // The Me Do's scorecards that exist, with their names, in the Me Do's own order.
  std::vector<std::pair<std::string, std::string>> scorecardsOf(const plan::MeDo& meDo) const;
};
MeDoNames meDoNames(const plan::Plan& plan);

struct MeDosModel {
  // The open Me Dos, most urgent first, each with at most one reason.
  std::vector<scoring::MeDoUrgency> ranked;
  // The done Me Dos, most recently done first.
  std::vector<const plan::MeDo*> done;
};
// The cache must be synced to the plan and today.
MeDosModel meDosModel(scoring::ScoringCache& cache, const plan::Plan& plan);

// With no filter every Me Do passes; with one, those that name its scorecard.
bool passesFilter(const plan::MeDo& meDo, const std::optional<std::string>& filter);

// A row of the to-do list: an open Me Do with its reason, or one just ticked and still held
// at its place (no reason).
struct ToDoRow {
  const plan::MeDo* meDo = nullptr;
  std::optional<std::string> reason;
  bool lingering = false;
};
// The ranked Me Dos that pass the filter, then the lingering ones put back at their places
// while they are still done and still pass.
std::vector<ToDoRow> toDoRows(const MeDosModel& model, const plan::Plan& plan,
                              const std::optional<std::string>& filter,
                              const std::vector<Lingering>& lingering);

// Some habit, or some Me Action with a due date, belongs to an active goal of the plan.
bool hasWeekActions(const plan::Plan& plan);

}  // namespace tovrika::views::medos
