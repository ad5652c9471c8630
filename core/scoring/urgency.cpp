/*
 * Scores each open Me Do from its priority, its due date and whether it serves a goal that is
 * behind, and picks one reason label. It then sorts by urgency, then due date, then creation time.
 */
#include "scoring/urgency.h"

#include <algorithm>
#include <cmath>

#include "scoring/day_number.h"
#include "scoring/levels.h"

namespace tovrika::scoring {

const std::array<UrgencyReason, 5>& urgencyReasons() {
  static const std::array<UrgencyReason, 5> table = {{
      {"overdue", "Overdue"},
      {"dueToday", "Due today"},
      {"dueSoon", "Due soon"},
      {"helpsBehindGoal", "Helps a goal that is behind"},
      {"highPriority", "High priority"},
  }};
  return table;
}

std::vector<MeDoUrgency> rankMeDos(const std::vector<plan::MeDo>& meDos,
                                   const std::set<std::string>& behindGoals,
                                   const std::string& today) {
  const Day now = dayNumber(today);
  std::vector<MeDoUrgency> out;
  for (const auto& meDo : meDos) {
    if (meDo.done) continue;
    std::optional<int> d;
    if (meDo.due && !meDo.due->empty()) d = dayNumber(*meDo.due) - now;
    // An overdue item gets 24. Due in d days gives 14−d, floored at 0: 3 days gives 11, 20 days
    // gives 0. No due date gives 0.
    const int duePoints = !d ? 0 : *d < 0 ? 24 : std::max(0, 14 - *d);
    const bool helps = meDo.goalId && behindGoals.count(*meDo.goalId) > 0;
    MeDoUrgency entry{
        meDo, static_cast<int>(roundHalfUp(2 * meDo.priority)) + duePoints + (helps ? 6 : 0),
        std::nullopt};
    // The first matching case wins, so an overdue item is labelled overdue even when it also helps
    // a behind goal.
    if (d && *d < 0) {
      entry.reason = "overdue";
    } else if (d && *d == 0) {
      entry.reason = "dueToday";
    } else if (helps) {
      entry.reason = "helpsBehindGoal";
    } else if (d && *d <= 3) {
      entry.reason = "dueSoon";
    } else if (meDo.priority >= 8) {
      entry.reason = "highPriority";
    }
    out.push_back(std::move(entry));
  }
  auto dueKey = [](const plan::MeDo& m) -> std::string {
    // Due dates compare as strings, so an undated Me Do sorts after ones dated with years below
    // 9999.
    return m.due && !m.due->empty() ? *m.due : "9999";
  };
  std::stable_sort(out.begin(), out.end(), [&](const MeDoUrgency& a, const MeDoUrgency& b) {
    if (a.urgency != b.urgency) return a.urgency > b.urgency;
    const std::string da = dueKey(a.meDo), db = dueKey(b.meDo);
    if (da != db) return da < db;
    // Equal creation times keep their input order, because the sort is stable.
    return a.meDo.createdAt < b.meDo.createdAt;
  });
  return out;
}

}  // namespace tovrika::scoring
