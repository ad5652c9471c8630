#include "views/medos/me_dos_lists.h"

#include <algorithm>

#include "scoring/week_scores.h"
#include "views/medos/me_do_rows.h"

namespace tovrika::views::medos {
namespace {

using Json = nlohmann::json;

// An id missing from the current scorecards is shown as the id itself.
std::string scorecardName(const MeDoNames& names, const std::string& id) {
  auto found = names.scorecards.find(id);
  return found == names.scorecards.end() ? id : found->second;
}

Json meDoListJson(const char* heading, const char* note, Json rows, Json empty) {
  return {
      {"heading", heading}, {"note", note}, {"rows", std::move(rows)}, {"empty", std::move(empty)}};
}

Json listEmptyJson(const std::string& text, bool showAll) {
  return {{"text", text}, {"showAll", showAll}};
}

}  // namespace

// The empty test uses the rows given, so lingering rows keep the panel non-empty. showAll is true
// only when a filter is set and some open Me Do exists, that is, when the filter alone hid
// everything.
Json toDoListJson(const MeDosModel& model, const std::vector<ToDoRow>& rows, const MeDoNames& names,
                  const std::optional<std::string>& filter, const std::string& today) {
  Json out = Json::array();
  for (const auto& row : rows) out.push_back(meDoRowJson(row, names, today));
  Json empty = nullptr;
  if (rows.empty()) {
    // Clearing the filter helps only when there is something open behind it.
    empty = filter && !model.ranked.empty()
                ? listEmptyJson(
                      "Nothing to do for " + scorecardName(names, *filter) + " right now.", true)
                : listEmptyJson("All clear. Add a Me Do when the next thing comes up.", false);
  }
  return meDoListJson("To Do for Me",
                      "In order of due date, priority, and whether it helps a goal that is behind",
                      std::move(out), std::move(empty));
}

// Rows keep model.done's newest-first order, carry no reason and are never lingering. Emptiness is
// judged after filtering, and showAll is always false here.
Json doneListJson(const MeDosModel& model, const MeDoNames& names,
                  const std::optional<std::string>& filter, const std::string& today) {
  Json out = Json::array();
  for (const plan::MeDo* meDo : model.done) {
    if (passesFilter(*meDo, filter))
      out.push_back(meDoRowJson({meDo, std::nullopt, false}, names, today));
  }
  Json empty = nullptr;
  if (out.empty()) {
    empty =
        filter ? listEmptyJson("Nothing done for " + scorecardName(names, *filter) + " yet.", false)
               : listEmptyJson("Nothing done yet. Tick a Me Do and it lands here.", false);
  }
  return meDoListJson("Done", "Most recent first", std::move(out), std::move(empty));
}

// The "All" count is the whole pool, or null when the pool is empty. Each scorecard count is null
// when zero, so no "0" appears. Chip ids come from scoring::scorecardOrder, not from names, so a
// chip shows even when its name is missing (the id stands in). A Me Do naming two scorecards
// counts in both.
Json chipsJson(const std::vector<const plan::MeDo*>& pool, const MeDoNames& names) {
  Json chips = Json::array();
  chips.push_back({{"id", nullptr},
                   {"name", "All"},
                   {"count", pool.empty() ? Json(nullptr) : Json(pool.size())}});
  for (const char* id : scoring::scorecardOrder()) {
    const auto count = std::count_if(pool.begin(), pool.end(), [&](const plan::MeDo* meDo) {
      return passesFilter(*meDo, std::string(id));
    });
    chips.push_back({{"id", id},
                     {"name", scorecardName(names, id)},
                     {"count", count > 0 ? Json(count) : Json(nullptr)}});
  }
  return chips;
}

// Fixed text that takes nothing from the plan.
Json emptyStateJson() {
  return {{"heading", "Add your first Me Do"},
          {"text",
           "A Me Do is a to-do that remembers why it matters. Start with one thing that has been "
           "on your mind."},
          {"button", "Add a Me Do"}};
}

}  // namespace tovrika::views::medos
