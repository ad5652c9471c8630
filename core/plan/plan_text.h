#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "plan/records.h"

namespace tovrika::plan {

// A plan's compact JSON text, exactly as `toJson(plan).dump()` writes it, kept field by field
// (and item by item for lists) so that after a change only what changed is written again.
// Writing a large plan whole after every check-in cost far more than the check-in itself.
// The owner tells it what changed; anything it was not told about is written as it was.
class PlanText {
 public:
  // Everything is written again next time: a new plan.
  void reset();
  // One top-level field (by its stored name) is written again next time.
  void markChanged(const std::string& field);
  // A list field had the stretch {from, to, items} replaced (items as JSON, taking old
  // positions from..to): only those items are written again.
  void spliceList(const std::string& field, const Json& splice);

  std::string write(const Plan& plan);

 private:
  struct Entry {
    std::string text;
    // For lists: each item's text; `text` is joined from them when `joined` is false.
    std::optional<std::vector<std::string>> items;
    bool joined = true;
  };
  static Entry entryOf(const Json& value);
  static void join(Entry& entry);

  bool built_ = false;
  std::map<std::string, Entry> entries_;  // ordered as the plan's JSON object orders keys
  std::set<std::string> stale_;
};

}  // namespace tovrika::plan
