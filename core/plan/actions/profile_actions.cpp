/*
 * Registers the actions that set the profile, settings, scorecard setups, onboarding, reflection,
 * goal lines and numbered answers. setProfile, setSettings and setScorecard build the new value
 * from a copy of the plan's current one with the given fields laid over it. They check the result
 * and only then write it through the PlanEdit, so a refused call changes nothing. setNumberAnswer
 * turns a PlanEdit member pointer into one handler, shared by three of the registered names.
 */
#include "plan/actions/common.h"
#include "plan/scorecards.h"
#include "support/text.h"

namespace tovrika::plan {
namespace {

using namespace actions;

Result<ActionOutcome> setProfile(PlanEdit& edit, const Json& args) {
  auto given = recordArg(args, "fields");
  if (!given.ok()) return Error{given.error()};
  // Merging into a copy lets the checks below refuse without leaving a half-changed profile.
  Profile profile = edit.plan().profile;
  if (auto status = mergeFields(profile, given.value(), "profile"); !status.ok()) {
    return Error{status.error()};
  }
  // Every id is checked after the merge, so a bad id already stored also refuses the call.
  for (const auto& id : profile.scorecardsSetUp) {
    if (!isScorecardId(id)) return Error{"There is no scorecard called " + id + "."};
  }
  // No photo is allowed; a photo must start with an image data prefix and be under 400000 by
  // text::length.
  if (profile.photo &&
      (profile.photo->rfind("data:image/", 0) != 0 || text::length(*profile.photo) >= 400000)) {
    return Error{"The profile photo is not a picture held in the plan."};
  }
  edit.profile() = std::move(profile);
  return done();
}

Result<ActionOutcome> setSettings(PlanEdit& edit, const Json& args) {
  auto given = recordArg(args, "fields");
  if (!given.ok()) return Error{given.error()};
  Settings settings = edit.plan().settings;
  if (auto status = mergeFields(settings, given.value(), "settings"); !status.ok()) {
    return Error{status.error()};
  }
  // The check is on the merged settings, so a theme already stored wrong also refuses any settings
  // change.
  if (settings.theme != "system" && settings.theme != "light" && settings.theme != "dark") {
    return Error{"The theme is \"system\", \"light\" or \"dark\"."};
  }
  edit.settings() = std::move(settings);
  return done();
}

Result<ActionOutcome> setScorecard(PlanEdit& edit, const Json& args) {
  auto id = scorecardArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  auto given = recordArg(args, "fields");
  if (!given.ok()) return Error{given.error()};
  // The given fields are laid over the scorecard as it now looks, so a caller can send only what
  // it changes.
  EffectiveScorecard current = effectiveScorecard(edit.plan().scorecards, id.value());
  Json proposed = {{"name", current.name},
                   {"question", current.question},
                   {"areas", current.areas},
                   {"hue", current.hue}};
  for (const auto& [key, value] : given.value().items()) proposed[key] = value;
  ScorecardSetup setup = normaliseScorecardSetup(id.value(), proposed);
  const auto& setups = edit.plan().scorecards;
  // A setup equal to the built-in one is not stored: an existing entry is erased and the map
  // becomes absent once empty. When nothing was stored, the call returns before edit.scorecards()
  // is reached.
  bool builtIn = isBuiltInSetup(id.value(), setup);
  if (builtIn && (!setups || setups->count(id.value()) == 0)) return done();
  auto& stored = edit.scorecards();
  if (builtIn) {
    stored->erase(id.value());
    if (stored->empty()) stored.reset();
  } else {
    if (!stored) stored.emplace();
    (*stored)[id.value()] = std::move(setup);
  }
  return done();
}

Result<ActionOutcome> markScorecardSetUp(PlanEdit& edit, const Json& args) {
  auto id = scorecardArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  const auto& setUp = edit.plan().profile.scorecardsSetUp;
  // Marking a scorecard twice leaves a single entry.
  if (std::find(setUp.begin(), setUp.end(), id.value()) == setUp.end()) {
    edit.profile().scorecardsSetUp.push_back(id.value());
  }
  return done();
}

Result<ActionOutcome> completeOnboarding(PlanEdit& edit, const Json&) {
  // Only the first call marks onboarding done and records the plan start.
  if (edit.plan().profile.onboardingDone) return done();
  edit.profile().onboardingDone = true;
  recordPlanStarted(edit);
  return done();
}

Result<ActionOutcome> setReflection(PlanEdit& edit, const Json& args) {
  auto key = textArg(args, "key");
  if (!key.ok()) return Error{key.error()};
  auto value = args.find("value");
  // Null, booleans, lists and records are refused; the given JSON is stored as it is, so a number
  // stays a number.
  if (value == args.end() || !(value->is_string() || value->is_number())) {
    return Error{"The argument \"value\" must be text or a number."};
  }
  edit.reflection()[key.value()] = *value;
  return done();
}

Result<ActionOutcome> setGoalLine(PlanEdit& edit, const Json& args) {
  auto key = textArg(args, "key");
  if (!key.ok()) return Error{key.error()};
  auto line = textArg(args, "text");
  if (!line.ok()) return Error{line.error()};
  auto& lines = edit.goalLines();
  // The goal lines map is created on first use.
  if (!lines) lines.emplace();
  (*lines)[key.value()] = line.value();
  return done();
}

// The three maps of numbered answers share one shape.
Action setNumberAnswer(Map<double>& (PlanEdit::*field)()) {
  // The captured member pointer picks which map this handler writes.
  return [field](PlanEdit& edit, const Json& args) -> Result<ActionOutcome> {
    auto key = textArg(args, "key");
    if (!key.ok()) return Error{key.error()};
    auto value = numberArg(args, "value");
    if (!value.ok()) return Error{value.error()};
    (edit.*field)()[key.value()] = value.value();
    return done();
  };
}

}  // namespace

// These names are what callers send; they need not match the function names, as setAssessment
// shows.
Status registerProfileActions(ActionRegistry& registry) {
  return registry.addAll({
      {"setProfile", setProfile},
      {"setSettings", setSettings},
      {"setScorecard", setScorecard},
      {"markScorecardSetUp", markScorecardSetUp},
      {"completeOnboarding", completeOnboarding},
      {"setReflection", setReflection},
      {"setGoalLine", setGoalLine},
      {"setAssessment", setNumberAnswer(&PlanEdit::assessment)},
      {"setStyle", setNumberAnswer(&PlanEdit::style)},
      {"setPersonality", setNumberAnswer(&PlanEdit::personality)},
  });
}

}  // namespace tovrika::plan
