/*
 * Answers the settings page's scorecard editors with their field limits, colours and hints, and
 * says whether an area may be added or removed. Area edits change a copy of the scorecard as the
 * plan currently has it and return the resulting list, leaving the plan itself unchanged. An
 * unknown scorecard id is an Error, while a broken area rule comes back as a successful
 * {"refused": sentence}.
 */
#include "views/settings/scorecard_editor.h"

#include <algorithm>

#include "plan/scorecards.h"
#include "support/text.h"

namespace tovrika::views::settings {

using Json = nlohmann::json;

namespace {

// Both area edits start here, so an unknown id fails before any area rule is checked.
Result<plan::EffectiveScorecard> editedScorecard(const plan::Plan& plan, const std::string& id) {
  if (!plan::isScorecardId(id)) {
    return Error{"The argument \"id\" must be one of the four scorecard ids."};
  }
  return plan::effectiveScorecard(plan.scorecards, id);
}

Json refused(const std::string& sentence) {
  return {{"refused", sentence}};
}

}  // namespace

Json scorecardEditorsJson(const plan::Plan& plan) {
  Json colours = Json::array();
  for (const auto& colour : plan::colours()) {
    colours.push_back({{"hue", colour.name}, {"word", colour.word}});
  }
  Json scorecards = Json::array();
  for (const auto& builtIn : plan::builtInScorecards()) {
    const plan::EffectiveScorecard current = plan::effectiveScorecard(plan.scorecards, builtIn.id);
    scorecards.push_back(
        {{"id", builtIn.id},
         {"nameHint", "Built in: " + builtIn.name + ". Classic scorecards call this side the " +
                          text::lower(current.businessName) + " perspective."},
         {"questionHint", "Built in: " + builtIn.question},
         {"backLabel", "Back to " + builtIn.name}});
  }
  return {{"nameLimit", plan::kNameLimit}, {"questionLimit", plan::kQuestionLimit},
          {"areaLimit", plan::kAreaLimit}, {"mostAreas", plan::kMostAreas},
          {"colours", std::move(colours)}, {"scorecards", std::move(scorecards)}};
}

Result<Json> withAreaJson(const plan::Plan& plan, const std::string& scorecardId,
                          const std::string& typed) {
  ASSIGN_OR_RETURN(plan::EffectiveScorecard scorecard, editedScorecard(plan, scorecardId));
  // Trimming comes before cutting, so leading spaces don't use up the limit; an all-space entry
  // becomes empty and is refused.
  const std::string area = text::cut(text::trim(typed), plan::kAreaLimit);
  if (area.empty()) return refused("Type the area first.");
  const std::string lowered = text::lower(area);
  // Duplicates are compared case-insensitively: with "Sales" present, "sales" is refused.
  const bool known = std::any_of(scorecard.areas.begin(), scorecard.areas.end(),
                                 [&](const std::string& a) { return text::lower(a) == lowered; });
  if (known) return refused(area + " is already an area of " + scorecard.name);
  // This runs after the duplicate test, so a repeated name gets that sentence even on a full
  // scorecard.
  if (scorecard.areas.size() >= plan::kMostAreas) {
    return refused("A scorecard keeps at most " + std::to_string(plan::kMostAreas) + " areas");
  }
  scorecard.areas.push_back(area);
  return Json{{"areas", scorecard.areas}};
}

Result<Json> withoutAreaJson(const plan::Plan& plan, const std::string& scorecardId,
                             const std::string& area) {
  ASSIGN_OR_RETURN(plan::EffectiveScorecard scorecard, editedScorecard(plan, scorecardId));
  if (scorecard.areas.size() <= 1) return refused("A scorecard keeps at least one area");
  auto& areas = scorecard.areas;
  // Removal matches exactly, unlike the case-insensitive duplicate test; an absent name removes
  // nothing and the list comes back unchanged.
  areas.erase(std::remove(areas.begin(), areas.end(), area), areas.end());
  return Json{{"areas", areas}};
}

}  // namespace tovrika::views::settings
