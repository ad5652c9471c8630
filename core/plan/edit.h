#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "plan/records.h"

namespace tovrika::plan {

// The plan an action is changing, with a note of every top-level field it reached for
// writing. The page's mirror fetches only those fields, and keeps the others as they were.
class PlanEdit {
 public:
  explicit PlanEdit(Plan& plan) : plan_(plan) {}
  // Notes the fields again once they hold their new values, for the session's revisions.
  ~PlanEdit();
  PlanEdit(const PlanEdit&) = delete;
  PlanEdit& operator=(const PlanEdit&) = delete;

  const Plan& plan() const { return plan_; }
  const std::set<std::string>& touched() const { return touched_; }

  // For a touched list: the one stretch that differs from the list as it was before the
  // action, as {from, to, items} (items replace old positions from..to). A check-in then
  // sends one record, not every check-in the plan holds. Nothing for other fields.
  std::optional<Json> listSplice(const std::string& name) const;

#define TOVRIKA_EDIT_FIELD(type, name) \
  type& name() {                       \
    touch(#name);                      \
    return plan_.name;                 \
  }
#define TOVRIKA_EDIT_LIST(type, name)                            \
  type& name() {                                                 \
    if (touch(#name) && !replaced_) remember(#name, plan_.name); \
    return plan_.name;                                           \
  }
  TOVRIKA_EDIT_FIELD(Moment, updatedAt)
  TOVRIKA_EDIT_FIELD(Profile, profile)
  TOVRIKA_EDIT_FIELD(Settings, settings)
  TOVRIKA_EDIT_FIELD(Opt<Map<ScorecardSetup>>, scorecards)
  TOVRIKA_EDIT_LIST(List<Goal>, goals)
  TOVRIKA_EDIT_LIST(List<Measure>, measures)
  TOVRIKA_EDIT_LIST(List<CheckIn>, checkIns)
  TOVRIKA_EDIT_LIST(List<MeAction>, actions)
  TOVRIKA_EDIT_LIST(List<MeDo>, meDos)
  TOVRIKA_EDIT_LIST(List<JournalEntry>, journal)
  TOVRIKA_EDIT_LIST(List<PlanList>, lists)
  TOVRIKA_EDIT_LIST(List<Keepsake>, motivation)
  TOVRIKA_EDIT_LIST(List<Proposal>, proposals)
  TOVRIKA_EDIT_LIST(List<PointsEntry>, points)
  TOVRIKA_EDIT_FIELD(Map<Json>, reflection)
  TOVRIKA_EDIT_FIELD(Opt<Map<Text>>, goalLines)
  TOVRIKA_EDIT_FIELD(Map<double>, assessment)
  TOVRIKA_EDIT_FIELD(Map<double>, style)
  TOVRIKA_EDIT_FIELD(Map<double>, personality)
  TOVRIKA_EDIT_FIELD(List<Text>, reviewsDone)
#undef TOVRIKA_EDIT_FIELD
#undef TOVRIKA_EDIT_LIST

  // Replaces the whole plan: every field counts as touched.
  void replace(Plan plan);

 private:
  // True the first time a field is reached for.
  bool touch(const char* name);
  template <class T>
  void remember(const char* name, const List<T>& list) {
    splices_[name] = [before = list, &live = list]() { return spliceOf(before, live); };
  }
  template <class T>
  static Json spliceOf(const List<T>& before, const List<T>& after) {
    std::size_t from = 0;
    while (from < before.size() && from < after.size() && before[from] == after[from]) ++from;
    std::size_t tail = 0;
    while (tail < before.size() - from && tail < after.size() - from &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
      ++tail;
    }
    Json items = Json::array();
    for (std::size_t i = from; i < after.size() - tail; ++i) items.push_back(toJson(after[i]));
    return Json{{"from", from}, {"to", before.size() - tail}, {"items", std::move(items)}};
  }

  Plan& plan_;
  std::set<std::string> touched_;
  std::map<std::string, std::function<Json()>> splices_;
  bool replaced_ = false;
};

}  // namespace tovrika::plan
