#include "files/import_check.h"

#include "plan/check.h"
#include "plan/plan.h"
#include "support/clock.h"
#include "support/json_depth.h"
#include "support/text.h"

namespace tovrika::files {
namespace {

constexpr std::string_view kChooseAgain =
    " Choose a file made with Export everything (JSON). Nothing was changed.";

Error unreadable() {
  return Error{"That file could not be read as a plan." + std::string(kChooseAgain)};
}

Error notAWholePlan(const std::string& why) {
  return Error{"That file is not a whole Tovrika plan. " + why + std::string(kChooseAgain)};
}

// What an older or hand-made file may leave out is taken from a new plan: so a file whose
// profile has no birth time gets a lineage of its own, not one shared with another plan.
void fillGaps(plan::Json& value) {
  const plan::Json fresh = plan::toJson(plan::newPlan());
  auto profile = value.find("profile");
  if (profile != value.end() && profile->is_object()) {
    plan::Json laid = fresh["profile"];
    for (const auto& [key, field] : profile->items()) laid[key] = field;
    *profile = std::move(laid);
  }
  auto settings = value.find("settings");
  plan::Json laidSettings = fresh["settings"];
  if (settings != value.end() && settings->is_object()) {
    for (const auto& [key, field] : settings->items()) laidSettings[key] = field;
  }
  value["settings"] = std::move(laidSettings);
  auto updatedAt = value.find("updatedAt");
  if (updatedAt == value.end() || !updatedAt->is_number()) value["updatedAt"] = clock::nowMillis();
  auto isSample = value.find("isSample");
  value["isSample"] = isSample != value.end() && isSample->is_boolean() && isSample->get<bool>();
}

}  // namespace

Result<plan::Json> checkImportText(std::string_view text) {
  if (text.size() > kLargestImport) {
    return Error{"That file is too large to be a Tovrika plan." + std::string(kChooseAgain)};
  }
  if (!text::validUtf8(text)) return unreadable();
  // The parser recurses once per level: deep nesting is refused before it runs.
  if (json_depth::deeperThan(text)) {
    return notAWholePlan("It is nested more than " + std::to_string(json_depth::kLimit) +
                         " levels deep, which no Tovrika plan is.");
  }
  plan::Json value = plan::Json::parse(text, nullptr, false);
  if (value.is_discarded()) return unreadable();
  if (value.is_object()) fillGaps(value);
  if (auto problem = plan::checkPlan(value)) return notAWholePlan(*problem);
  return plan::upgradePlan(value);
}

}  // namespace tovrika::files
