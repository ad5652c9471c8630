/*
 * Builds the JSON a page renders for a setup run, reading the Flow and the plan without changing
 * either. flowView assembles the parts every step shares: steps, title, subtitle, status, button
 * labels and marks. For the borrow and rank steps it adds a section. borrowView lists the example
 * people with their kept counts and the open person's goal cards, followed by the plan's goal
 * lines with their own-goal cards or read failures. rankView lays out the ranked rows, split into
 * active and Later by the free slots. draftEndDate and evaluateOverWords turn a draft's weeks into
 * a date and into words.
 */
#include "start/flow_view.h"

#include <algorithm>
#include <cmath>

#include "goals/knowme/knowme.h"
#include "goals/knowme/reflection.h"
#include "goals/library/library.h"
#include "plan/dates.h"
#include "plan/scorecards.h"
#include "scoring/words.h"
#include "start/rank.h"
#include "start/target_editor.h"
#include "support/text.h"

namespace tovrika::start {
namespace {

using plan::Json;

// Gives the count and the matching word, as in "1 active goal." or "3 active goals.".
std::string plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string measureLine(const plan::GoalDraft& draft) {
  // A draft with no measures gives "", which card turns into null.
  if (draft.measures.empty()) return "";
  const plan::DraftMeasure& measure = draft.measures.front();
  // Only the first measure is described: its label, then targetWords using the draft's end date.
  return measure.label + ": " + scoring::targetWords(measure, draftEndDate(draft));
}

Json card(const std::string& key, const plan::GoalDraft& draft, const Pick* pick, bool own) {
  std::string line = measureLine(draft);
  // rating is null when there is no pick or the pick is unrated. kept is false when there is no
  // pick. caption is set only on own-goal cards.
  return Json{{"key", key},
              {"area", draft.area},
              {"name", draft.name},
              {"want", draft.want},
              {"measure", line.empty() ? Json(nullptr) : Json(line)},
              {"evaluateOver", evaluateOverWords(draft.weeks)},
              {"rating", pick && pick->rating ? Json(*pick->rating) : Json(nullptr)},
              {"kept", pick != nullptr && pick->kept},
              {"fitLabel", "How much does this fit me? " + draft.name},
              {"caption", own ? Json("Ostrel drafted this from your line. You can change every "
                                     "part of it later.")
                              : Json(nullptr)}};
}

Json borrowView(const Flow& flow, const plan::Plan& plan, const std::string& scorecardName) {
  // Uses the same suggestion rule as arrive, so the flagged person is the one arrive would open.
  auto suggestion = suggestedPerson(flow.scorecardId, flow.openedIds, flow.picks, plan.assessment,
                                    plan.personality);
  Json people = Json::array();
  Json open = nullptr;
  for (const ExamplePerson* person : examplePeopleOf(flow.scorecardId)) {
    // Counts this person's goals that are kept picks.
    int kept = 0;
    for (const std::string& id : person->goalIds) {
      const Pick* pick = findPick(flow.picks, id);
      if (pick != nullptr && pick->kept) ++kept;
    }
    bool isOpen = flow.openId == person->id;
    // The open person is never flagged as suggested.
    bool suggested = suggestion && suggestion->person == person && !isOpen;
    bool opened =
        std::find(flow.openedIds.begin(), flow.openedIds.end(), person->id) != flow.openedIds.end();
    std::string description = person->blurb;
    if (suggested) description += " Suggested next.";
    if (kept > 0) description += " " + std::to_string(kept) + " kept.";
    // seen marks someone opened earlier, not open now, with nothing kept; a kept count takes its
    // place once a goal is kept.
    people.push_back({{"id", person->id},
                      {"name", person->name},
                      {"initial", person->name.substr(0, 1)},
                      {"blurb", person->blurb},
                      {"suggested", suggested},
                      {"kept", kept > 0 ? Json(std::to_string(kept) + " kept") : Json(nullptr)},
                      {"seen", kept == 0 && opened && !isOpen},
                      {"open", isOpen},
                      {"description", description}});
    // Only the open person gets goal cards and the room-to-grow line.
    if (!isOpen) continue;
    std::string match;
    for (const std::string& tag : roomToGrow(flow.scorecardId, *person, plan.assessment)) {
      match += (match.empty() ? "" : ", ") + knowme::tagLabel(tag);
    }
    Json cards = Json::array();
    for (const std::string& id : person->goalIds) {
      const Pick* pick = findPick(flow.picks, id);
      const goals::LibraryGoal* goal = goals::libraryGoal(id);
      // An existing pick's draft is shown so that edits and keeps carry over; otherwise a fresh
      // library draft is shown, and an id found in neither is skipped.
      if (pick != nullptr) {
        cards.push_back(card(id, pick->draft, pick, false));
      } else if (goal != nullptr) {
        cards.push_back(card(id, goals::libraryDraft(*goal), nullptr, false));
      }
    }
    open = {{"id", person->id},
            {"heading", person->name + "'s six goals"},
            {"roomToGrow", match.empty() ? Json(nullptr) : Json(match)},
            {"cards", cards}};
  }

  Json lines = Json::array();
  // An own-goal card shows only while the pick's stored line equals the line's current text. A
  // failure shows only for a failed line that has no such card.
  for (const auto& line : knowme::goalLinesForOthers(plan.goalLines)) {
    const Pick* pick = findPick(flow.picks, "own:" + line.id);
    bool hasCard = pick != nullptr && pick->line == line.text;
    bool failed = flow.failedLines.count(line.id) > 0;
    lines.push_back(
        {{"id", line.id},
         {"text", line.text},
         {"termWords", line.term == "short" ? "In the next few months" : "In the next few years"},
         {"failure", failed && !hasCard ? Json(kLineNotRead) : Json(nullptr)},
         {"card", hasCard ? card(pick->key, pick->draft, pick, true) : Json(nullptr)}});
  }
  // The ownIntro wording depends on whether there are any goal lines; writeLines is true only on
  // the first run.
  return Json{
      {"heading", "Example people for " + scorecardName},
      {"people", people},
      {"open", open},
      {"ownIntro",
       lines.empty() ? "Goal lines you write in For My Eyes Only show up here, ready to turn into "
                       "goals."
                     : "The goal lines you wrote in For My Eyes Only. Turn one into a goal and "
                       "Ostrel drafts a way to measure it. You approve it by keeping it."},
      {"lines", lines},
      {"writeLines", flow.firstRun}};
}

Json editorJson(const plan::GoalDraft& draft) {
  // Only faces editors get face, and only stepper editors get value, max, step and unit; every
  // other kind sends just kind and text.
  TargetEditor editor = targetEditor(draft, draftEndDate(draft));
  Json out = {{"kind", editor.kind}, {"text", editor.text}};
  if (editor.kind == "faces") out["face"] = editor.face;
  if (editor.kind == "stepper") {
    out["value"] = editor.value;
    out["max"] = editor.max;
    out["step"] = editor.step;
    out["unit"] = editor.unit;
  }
  return out;
}

Json rankView(const std::vector<const Pick*>& ranked, int existing, int free,
              const std::string& scorecardName) {
  int count = static_cast<int>(ranked.size());
  Json notice = nullptr;
  // The notice appears only when the scorecard already has active goals. It says whether the new
  // goals join them or wait in Later.
  if (existing > 0) {
    std::string rest;
    if (free > 0) {
      std::string who = free == 1 ? "The top one here becomes"
                                  : "The top " + std::to_string(free) + " here become";
      rest = who + " active too, ranked after " + (existing == 1 ? "it." : "them.");
    } else {
      rest = "It is full for now, so these wait in Later until you make room.";
    }
    notice = {{"bold",
               scorecardName + " already has " + plural(existing, "active goal.", "active goals.")},
              {"rest", rest}};
  }
  Json rows = Json::array();
  for (int i = 0; i < count; ++i) {
    const Pick& pick = *ranked[static_cast<std::size_t>(i)];
    // Rows before free are active and are numbered after the existing goals. With 2 existing goals
    // and 3 free slots, rows 0 to 2 get ranks 3 to 5 and row 3 gets no rank.
    bool active = i < free;
    Json row = {{"key", pick.key},
                {"name", pick.draft.name},
                {"measure", measureLine(pick.draft)},
                {"active", active},
                {"rank", active ? Json(existing + i + 1) : Json(nullptr)}};
    // Only active rows carry a why and a target editor.
    if (active) {
      row["why"] = pick.draft.why;
      row["noWhy"] = text::trim(pick.draft.why).empty();
      row["target"] = editorJson(pick.draft);
    }
    rows.push_back(row);
  }
  // Some goals go to Later only when there are more rows than free slots; laterFrom is then the
  // first Later row's index, which equals free.
  bool someLater = count > free;
  std::string note =
      someLater ? "Rank 1 counts the most in your " + scorecardName +
                      " score. Goals in Later stay in your plan and can become active whenever "
                      "you make room."
                : std::string(count == 1 ? "This goal becomes"
                                         : "All " + std::to_string(count) + " become") +
                      " active. Rank 1 counts the most in your " + scorecardName +
                      " score, and you can change the order any time.";
  return Json{{"notice", notice},
              {"rows", rows},
              {"laterFrom", someLater ? Json(free) : Json(nullptr)},
              {"note", note}};
}

std::string rankSubtitle(int free) {
  const std::string start = "Put what matters most first. ";
  // The wording follows the number of free slots; the "Your top six" phrase is used when free
  // equals kMostActiveGoals.
  if (free == 0) return start + "These goals wait in Later until you make room.";
  if (free == 1) return start + "The top one becomes an active goal, and the rest wait in Later.";
  std::string who = free == kMostActiveGoals ? "Your top six" : "The top " + std::to_string(free);
  return start + who + " become active goals, and the rest wait in Later.";
}

}  // namespace

std::string draftEndDate(const plan::GoalDraft& draft) {
  // Weeks of 0 or less, or NaN, count as 12. The number of days is weeks times 7, rounded half
  // away from zero. So 12 weeks end 84 days from today, and 2.5 weeks end 18 days from today.
  double weeks = draft.weeks > 0 ? draft.weeks : 12;
  return dates::addDays(dates::todayDate(), static_cast<long long>(std::llround(weeks * 7)));
}

std::string evaluateOverWords(double weeks) {
  // The listed lengths get friendlier words; any other count reads as its number plus "weeks", so
  // 3 gives "3 weeks".
  if (weeks == 2) return "2 weeks";
  if (weeks == 4) return "1 month";
  if (weeks == 6) return "6 weeks";
  if (weeks == 8) return "2 months";
  if (weeks == 12) return "3 months";
  if (weeks == 26) return "6 months";
  return scoring::formatNumber(weeks) + " weeks";
}

Json flowView(const Flow& flow, const plan::Plan& plan) {
  plan::EffectiveScorecard scorecard = plan::effectiveScorecard(plan.scorecards, flow.scorecardId);
  const std::string& step = flow.step();
  Json steps = Json::array();
  for (const std::string& id : flow.steps) steps.push_back({{"id", id}, {"name", stepName(id)}});

  std::vector<const Pick*> ranked = rankedGoals(flow, plan);
  // kept counts every kept pick, while ranked comes through orderedKept with the manual order.
  int kept = static_cast<int>(keptPicks(flow.picks, plan.goalLines).size());
  int existing = existingActiveGoals(plan, flow.scorecardId);
  int free = freeSlots(existing);
  // Active is capped by the free slots, so 5 ranked goals with 4 free slots give 4 active and 1 in
  // Later.
  int active = std::min(static_cast<int>(ranked.size()), free);
  int later = static_cast<int>(ranked.size()) - active;

  std::string title = stepName(step);
  std::string subtitle;
  if (step == "reflection") {
    subtitle =
        "A quiet look at where you are today, before any goals. Answer what helps and "
        "leave the rest.";
  } else if (step == "knowme") {
    subtitle = "Ten quick statements about " + scorecard.name +
               (flow.firstRun ? ", then three about your style." : ".") +
               " Go with your first feeling. There are no wrong answers.";
  } else if (step == "profile") {
    subtitle =
        "Here is what you have told Tovrika so far. Change anything that does not sound "
        "like you.";
  } else if (step == "borrow") {
    // The borrow step replaces the step name with a longer title.
    title = "Borrow goals from example people";
    subtitle = "Three made-up people, each with six goals for " + scorecard.name +
               ". Open one at a time and keep what fits. Every word and number can change later.";
  } else if (step == "rank") {
    subtitle = rankSubtitle(free);
  }

  Json status = nullptr;
  if (step == "borrow") {
    // The keep error shows only while nothing is kept; once a goal is kept, the ticked count shows
    // instead.
    status = flow.keepError && kept == 0
                 ? Json{{"text", "Keep at least one goal to continue."}, {"tick", false}}
                 : Json{{"text", std::to_string(kept) + " kept"}, {"tick", kept > 0}};
  } else if (step == "rank") {
    std::string words = std::to_string(active) + " active";
    if (later > 0) words += ", " + std::to_string(later) + " in Later";
    status = {{"text", words}, {"tick", false}};
  }

  // last selects the final button label: a first run starts the plan, and a setup finishes the
  // scorecard.
  bool last = flow.stepIndex + 1 == static_cast<int>(flow.steps.size());
  // skip asks for a skip button on the knowme step while fewer than 10 of the scorecard's
  // statements are answered.
  Json view = {
      {"key", flow.key},
      {"scorecardId", flow.scorecardId},
      {"scorecardName", scorecard.name},
      {"firstRun", flow.firstRun},
      {"steps", steps},
      {"stepIndex", flow.stepIndex},
      {"step", step},
      {"showChip", step != "reflection" && step != "profile"},
      {"title", title},
      {"subtitle", subtitle},
      {"exitLabel", flow.firstRun ? "Back to Home" : "Back to Getting Started"},
      {"status", status},
      {"skip", step == "knowme" &&
                   knowme::answeredCount(plan.assessment, flow.scorecardId) < static_cast<int>(10)},
      {"last", last},
      {"nextLabel", !last           ? "Continue"
                    : flow.firstRun ? "Start my plan"
                                    : "Finish setting up " + scorecard.name},
      {"nameError", flow.nameError},
      {"keepError", flow.keepError},
      {"openDeeper", flow.openDeeper},
  };
  // The borrow and rank sections are built only on their own steps, so borrowView and rankView do
  // not run elsewhere.
  if (step == "borrow") view["borrow"] = borrowView(flow, plan, scorecard.name);
  if (step == "rank") view["rank"] = rankView(ranked, existing, free, scorecard.name);
  return view;
}

}  // namespace tovrika::start
