#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "plan/records.h"

namespace tovrika::plan {

// A scorecard as every screen shows it: the built-in one merged with the person's setup.
struct EffectiveScorecard {
  Text id, name, businessName, question;
  List<Text> areas;
  Text blurb, hue;
  bool custom = false;
  bool operator==(const EffectiveScorecard&) const = default;
};

inline constexpr std::size_t kNameLimit = 24;
inline constexpr std::size_t kQuestionLimit = 80;
inline constexpr std::size_t kAreaLimit = 20;
inline constexpr std::size_t kMostAreas = 5;

// The four built-in scorecards in their fixed order; every list of scorecards uses it.
const std::array<EffectiveScorecard, 4>& builtInScorecards();
const EffectiveScorecard* builtInScorecard(std::string_view id);
bool isScorecardId(std::string_view id);

struct Colour {
  const char* name;
  const char* word;
};
const std::array<Colour, 8>& colours();
bool isColour(std::string_view name);

// `proposed` may miss any field or hold the wrong types; the result is always usable.
ScorecardSetup normaliseScorecardSetup(std::string_view id, const Json& proposed);
bool isBuiltInSetup(std::string_view id, const ScorecardSetup& setup);
EffectiveScorecard effectiveScorecard(const Opt<Map<ScorecardSetup>>& setups, std::string_view id);
std::array<EffectiveScorecard, 4> effectiveScorecards(const Opt<Map<ScorecardSetup>>& setups);

Json toJson(const EffectiveScorecard& scorecard);

}  // namespace tovrika::plan
