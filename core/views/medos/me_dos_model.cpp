#include "views/medos/me_dos_model.h"

#include <algorithm>
#include <set>

#include "plan/scorecards.h"
#include "scoring/home.h"

namespace tovrika::views::medos {

// A missing id or an id with no goal both give null.
const plan::Goal* MeDoNames::goal(const std::optional<std::string>& id) const {
  if (!id) return nullptr;
  auto found = goals.find(*id);
  return found == goals.end() ? nullptr : found->second;
}

// Ids that are not among the current scorecards are skipped without notice.
std::vector<std::pair<std::string, std::string>> MeDoNames::scorecardsOf(
    const plan::MeDo& meDo) const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& id : meDo.scorecards) {
    auto found = scorecards.find(id);
    if (found != scorecards.end()) out.emplace_back(id, found->second);
  }
  return out;
}

// On a duplicate id, emplace keeps the first name or goal. Goal pointers point into plan.goals.
MeDoNames meDoNames(const plan::Plan& plan) {
  MeDoNames names;
  for (const auto& scorecard : plan::effectiveScorecards(plan.scorecards)) {
    names.scorecards.emplace(scorecard.id, scorecard.name);
  }
  for (const auto& goal : plan.goals) names.goals.emplace(goal.id, &goal);
  return names;
}

// The ranking reads behindGoals and today from the cache, so a stale cache ranks against old
// goals.
MeDosModel meDosModel(scoring::ScoringCache& cache, const plan::Plan& plan) {
  MeDosModel model;
  model.ranked = scoring::rankMeDos(plan.meDos, scoring::behindGoals(cache), cache.today());
  for (const auto& meDo : plan.meDos) {
    if (meDo.done) model.done.push_back(&meDo);
  }
  // A Me Do ticked before its moment was kept counts as done at the epoch: last.
  std::stable_sort(model.done.begin(), model.done.end(),
                   [](const plan::MeDo* a, const plan::MeDo* b) {
                     // Sorted descending by doneAt. The stable sort keeps plan order among equal
                     // times.
                     return a->doneAt.value_or(0) > b->doneAt.value_or(0);
                   });
  return model;
}

// The match is an exact string compare against the Me Do's own scorecard ids.
bool passesFilter(const plan::MeDo& meDo, const std::optional<std::string>& filter) {
  return !filter || std::find(meDo.scorecards.begin(), meDo.scorecards.end(), *filter) !=
                        meDo.scorecards.end();
}

// Lingering rows are inserted in ascending index order, so each index lands on the final list.
// Over ranked [A,B], X at 0 then Y at 2 gives [X,A,Y,B]. An index past the end goes last, and so
// does a negative one, since its cast to size_t is huge and then clamped. A row is dropped if its
// Me Do is gone, no longer done, or filtered out.
std::vector<ToDoRow> toDoRows(const MeDosModel& model, const plan::Plan& plan,
                              const std::optional<std::string>& filter,
                              const std::vector<Lingering>& lingering) {
  std::vector<ToDoRow> rows;
  for (const auto& entry : model.ranked) {
    if (passesFilter(entry.meDo, filter)) rows.push_back({&entry.meDo, entry.reason, false});
  }
  std::vector<Lingering> held = lingering;
  std::stable_sort(held.begin(), held.end(),
                   [](const Lingering& a, const Lingering& b) { return a.index < b.index; });
  // The page keeps one place per Me Do; should an id come twice, its first place holds.
  std::set<std::string> placed;
  for (const auto& row : held) {
    if (!placed.insert(row.id).second) continue;
    auto found = std::find_if(plan.meDos.begin(), plan.meDos.end(),
                              [&](const plan::MeDo& meDo) { return meDo.id == row.id; });
    if (found == plan.meDos.end() || !found->done || !passesFilter(*found, filter)) continue;
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(row.index), rows.size());
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), {&*found, std::nullopt, true});
  }
  return rows;
}

// A habit counts whatever its dates. Any other action counts only with a non-empty dueDate. Either
// way its goal must be in the "active" state.
bool hasWeekActions(const plan::Plan& plan) {
  std::set<std::string> active;
  for (const auto& goal : plan.goals) {
    if (goal.state == "active") active.insert(goal.id);
  }
  return std::any_of(plan.actions.begin(), plan.actions.end(), [&](const plan::MeAction& action) {
    return (action.kind == "habit" || (action.dueDate && !action.dueDate->empty())) &&
           active.count(action.goalId) > 0;
  });
}

}  // namespace tovrika::views::medos
