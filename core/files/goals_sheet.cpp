/*
 * Writes every goal as one spreadsheet row. Rows are ordered by the position of the goal's
 * scorecard among the effective scorecards, then by state, then by rank. Each row joins the goal's
 * ways to know and their targets with semicolons. It also takes the last completed week's score
 * from the scoring cache and turns it into a face word.
 */
#include "files/goals_sheet.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "files/csv_cell.h"
#include "plan/scorecards.h"
#include "scoring/due.h"
#include "scoring/levels.h"
#include "scoring/words.h"

namespace tovrika::files {
namespace {

// A state not listed here passes through as written.
std::string goalStateWord(std::string_view state) {
  if (state == "active") return "Active";
  if (state == "later") return "Later";
  if (state == "done") return "Done";
  return std::string(state);
}

// Joins the parts with "; ", so {"a", "b"} gives "a; b" and no parts give an empty text.
std::string joinedBySemicolons(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) out += "; ";
    out += parts[i];
  }
  return out;
}

}  // namespace

std::string goalsSheet(const plan::Plan& plan, scoring::ScoringCache& scores) {
  const auto scorecards = plan::effectiveScorecards(plan.scorecards);
  // An id found in no scorecard gets the count of scorecards, so its goals sort after all known
  // ones.
  auto position = [&scorecards](const std::string& id) {
    for (std::size_t i = 0; i < scorecards.size(); ++i) {
      if (scorecards[i].id == id) return i;
    }
    return scorecards.size();
  };
  // An unknown id gives an empty name, so a stray id in alsoIn leaves an empty part between
  // semicolons.
  auto nameOf = [&scorecards](const std::string& id) -> std::string {
    for (const auto& scorecard : scorecards) {
      if (scorecard.id == id) return scorecard.name;
    }
    return "";
  };
  // Ways to know are grouped by goal id, each group in the plan's order.
  std::map<std::string_view, std::vector<const plan::Measure*>> measuresOf;
  for (const auto& measure : plan.measures) measuresOf[measure.goalId].push_back(&measure);

  std::vector<const plan::Goal*> rows;
  rows.reserve(plan.goals.size());
  for (const auto& goal : plan.goals) rows.push_back(&goal);
  std::stable_sort(rows.begin(), rows.end(), [&](const plan::Goal* a, const plan::Goal* b) {
    const auto pa = position(a->scorecardId);
    const auto pb = position(b->scorecardId);
    if (pa != pb) return pa < pb;
    // States compare as text, so "active" comes before "done", and "done" before "later". Equal
    // states fall back to rank, and the stable sort keeps plan order on full ties.
    if (a->state != b->state) return a->state < b->state;
    return a->rank < b->rank;
  });

  std::string out(kByteOrderMark);
  appendTextRow(out, {"Scorecard", "Also in", "Area", "Goal", "What I want to do", "My why",
                      "Start date", "End date", "Check-in", "Rank", "State", "How I'll know",
                      "My target", "Score last week", "Face"});
  for (const plan::Goal* goal : rows) {
    std::vector<std::string> alsoIn;
    for (const auto& id : goal->alsoIn) alsoIn.push_back(nameOf(id));
    std::vector<std::string> labels, targets;
    if (auto found = measuresOf.find(goal->id); found != measuresOf.end()) {
      for (const plan::Measure* measure : found->second) {
        labels.push_back(measure->label);
        targets.push_back(scoring::targetWords(*measure, goal->endDate));
      }
    }
    // Only a completed week's score: one still being made would mislead in a file.
    scoring::Score lastWeek;
    if (const scoring::ScoreView* view = scores.goalView(goal->id)) {
      // The score is rounded half up before its level is looked up and before it is written.
      if (view->score && !view->provisional) lastWeek = scoring::roundHalfUp(*view->score);
    }
    std::string face = "No check-in yet";
    if (lastWeek) face = scoring::levelInfo(scoring::levelFor(*lastWeek))->word;

    // Rank is written only for active goals; other goals leave that cell empty.
    appendRow(out, {textCell(nameOf(goal->scorecardId)), textCell(joinedBySemicolons(alsoIn)),
                    textCell(goal->area), textCell(goal->name), textCell(goal->want),
                    textCell(goal->why), textCell(goal->startDate), textCell(goal->endDate),
                    textCell(scoring::rhythmInfo(goal->rhythm).words),
                    goal->state == "active" ? numberCell(goal->rank) : std::string(),
                    textCell(goalStateWord(goal->state)), textCell(joinedBySemicolons(labels)),
                    textCell(joinedBySemicolons(targets)), numberCell(lastWeek), textCell(face)});
  }
  return out;
}

}  // namespace tovrika::files
