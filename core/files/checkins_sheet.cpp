/*
 * Writes every check-in as one spreadsheet text. It first builds lookups from id to way to know,
 * goal and scorecard name, then puts the check-ins in order and turns each into a row of ten cells
 * under the header. The lookups point into the plan's own records, so the plan must stay alive and
 * unchanged during the call.
 */
#include "files/checkins_sheet.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "files/csv_cell.h"
#include "plan/scorecards.h"
#include "scoring/levels.h"
#include "scoring/words.h"

namespace tovrika::files {
namespace {

// Any role other than "do" or "get" gives an empty cell.
std::string roleWords(std::string_view role) {
  if (role == "do") return "What I do";
  if (role == "get") return "What I get";
  return "";
}

std::string inWords(const plan::Measure& measure, double value) {
  if (measure.kind == "howItFeels") return scoring::feelingWord(value);
  // A doneOrNot value counts as done from 1 up, so 0.5 reads "Not done".
  if (measure.kind == "doneOrNot") return value >= 1 ? "Done" : "Not done";
  return scoring::formatAmount(value, measure.unit);
}

}  // namespace

std::string checkInsSheet(const plan::Plan& plan) {
  std::map<std::string_view, const plan::Measure*> measures;
  // When two records share an id, emplace keeps the first.
  for (const auto& measure : plan.measures) measures.emplace(measure.id, &measure);
  std::map<std::string_view, const plan::Goal*> goals;
  for (const auto& goal : plan.goals) goals.emplace(goal.id, &goal);
  std::map<std::string, std::string> scorecardNames;
  for (const auto& scorecard : plan::effectiveScorecards(plan.scorecards)) {
    scorecardNames[scorecard.id] = scorecard.name;
  }

  std::vector<const plan::CheckIn*> rows;
  rows.reserve(plan.checkIns.size());
  for (const auto& checkIn : plan.checkIns) rows.push_back(&checkIn);
  // The sort is stable, so check-ins with the same date and at keep the plan's order.
  std::stable_sort(rows.begin(), rows.end(), [](const plan::CheckIn* a, const plan::CheckIn* b) {
    if (a->date != b->date) return a->date < b->date;
    return a->at < b->at;
  });

  std::string out(kByteOrderMark);
  out.reserve(out.size() + 128 + rows.size() * 96);
  appendTextRow(out, {"Date", "Scorecard", "Goal", "How I'll know", "Kind", "What it tracks",
                      "Value", "Unit", "In words", "Note"});
  // One set of cells is reused and cleared for each row, so no cell from the previous check-in
  // carries over.
  std::vector<std::string> cells(10);
  for (const plan::CheckIn* checkIn : rows) {
    for (auto& cell : cells) cell.clear();
    cells[0] = textCell(checkIn->date);
    auto measure = measures.find(checkIn->measureId);
    // A check-in whose way to know is missing keeps only its date, value and note.
    if (measure != measures.end()) {
      const plan::Measure& m = *measure->second;
      auto goal = goals.find(m.goalId);
      if (goal != goals.end()) {
        auto scorecard = scorecardNames.find(goal->second->scorecardId);
        if (scorecard != scorecardNames.end()) cells[1] = textCell(scorecard->second);
        cells[2] = textCell(goal->second->name);
      }
      cells[3] = textCell(m.label);
      if (const auto* kind = scoring::kindInfo(m.kind)) cells[4] = textCell(kind->name);
      cells[5] = textCell(roleWords(m.role));
      cells[7] = textCell(m.unit);
      cells[8] = textCell(inWords(m, checkIn->value));
    }
    cells[6] = numberCell(checkIn->value);
    if (checkIn->note) cells[9] = textCell(*checkIn->note);
    appendRow(out, cells);
  }
  return out;
}

}  // namespace tovrika::files
