#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

// The goal library: 56 ready-made goals, 14 per scorecard, compiled into the program and
// never changed at run time, with the starter steps of the topics their tags name. Library
// order (healthy, people, money, better, then as written) breaks every tie in the reader,
// the proposal engine and the builder's picker, so the tables keep it.
namespace tovrika::goals {

struct LibraryGoal {
  plan::Text id, scorecardId;
  plan::List<plan::Text> alsoIn;  // empty for the fifty goals that count in one scorecard
  plan::Text area, name, want, why;
  double weeks = 0;
  plan::Text rhythm;
  plan::List<plan::DraftMeasure> measures;  // one or two; the first has role "do"
  plan::Text firstAction;
  plan::List<plan::Text> tags;  // one or two topics; the first is the main one
};

using StarterSteps = std::array<std::string, 3>;

struct Topic {
  std::string tag, label, scorecardId;
  StarterSteps steps;
};

const std::vector<LibraryGoal>& libraryGoals();
const LibraryGoal* libraryGoal(std::string_view id);

// All 33 topics, scorecard by scorecard in each scorecard's own topic order.
const std::vector<Topic>& topics();
const Topic* topic(std::string_view tag);
// Walked in this order wherever a scorecard's topics are tried one after another.
const std::vector<std::string>& scorecardTopics(std::string_view scorecardId);
// The three starter steps of a topic, or nothing for a tag that is not a topic.
const StarterSteps* starterSteps(std::string_view tag);

// What the builder, Getting Started and the community page hand to `addGoalFromDraft`:
// linked to the library by `libraryId`; the tags stay behind.
plan::GoalDraft libraryDraft(const LibraryGoal& goal);

// A plan goal is "from the library" when its `libraryId` names a library goal.
bool isFromLibrary(const plan::Goal& goal);

// Trimmed, lower-cased, white space runs made one space, a final run of full stops and
// exclamation marks dropped: "Read every day!" and "read  every day" are one name.
std::string normalisedName(std::string_view name);

// The first library goal whose name equals the given one once both are normalised.
const LibraryGoal* libraryGoalNamed(std::string_view name);

// Whether the plan already holds this library goal, in any state: linked by `libraryId`
// only (what the community page shows as "In my plan"), or also by a plan goal with the
// same normalised name (what keeps the proposal engine from offering it again).
bool inPlanByLibraryId(const plan::Plan& plan, const LibraryGoal& goal);
bool inPlanByLibraryIdOrName(const plan::Plan& plan, const LibraryGoal& goal);

// The library tags of a plan goal linked to a library goal with tags; empty otherwise,
// where callers fall back to reading topics from the goal's own words.
plan::List<plan::Text> libraryTagsOf(const plan::Goal& goal);

plan::Json toJson(const LibraryGoal& goal);
plan::Json toJson(const Topic& topic);

}  // namespace tovrika::goals
