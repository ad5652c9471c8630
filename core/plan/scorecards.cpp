/*
 * Holds the four built-in scorecards and the colour list, and merges a person's stored setup into
 * a built-in scorecard. A setup is first normalised against its built-in: text is trimmed and cut
 * to the header limits, and each field that is missing, of the wrong type or left empty takes the
 * built-in value. `effectiveScorecard` then gives back the built-in unchanged when the normalised
 * setup equals it, and otherwise lays the setup's name, question, areas and hue over it, rebuilds
 * the blurb from the areas and sets `custom`.
 */
#include "plan/scorecards.h"

#include <algorithm>

#include "support/text.h"

namespace tovrika::plan {

const std::array<EffectiveScorecard, 4>& builtInScorecards() {
  // Built once on first call; the order here is the order `effectiveScorecards` returns.
  static const std::array<EffectiveScorecard, 4> table = {{
      {"healthy", "Healthy Me", "Internal process", "Am I taking care of myself?",
       {"My Body", "My Mind", "Feed Me"}, "Body, mind and food", "sea", false},
      {"people", "Me and People", "Customer", "How am I showing up for the people in my life?",
       {"Family", "Friends", "Community"}, "Family, friends and community", "berry", false},
      {"money", "Money and Me", "Financial", "Is the way I am living working?",
       {"Earn", "Spend", "Save"}, "Earn, spend and save", "cobalt", false},
      {"better", "A Better Me", "Learning and growth", "Am I growing?",
       {"Learn", "Work", "Purpose"}, "Learn, work and purpose", "iris", false},
  }};
  return table;
}

const EffectiveScorecard* builtInScorecard(std::string_view id) {
  for (const auto& scorecard : builtInScorecards()) {
    if (scorecard.id == id) return &scorecard;
  }
  return nullptr;
}

bool isScorecardId(std::string_view id) { return builtInScorecard(id) != nullptr; }

const std::array<Colour, 8>& colours() {
  static const std::array<Colour, 8> table = {{{"sea", "Sea"},
                                                {"berry", "Berry"},
                                                {"cobalt", "Cobalt"},
                                                {"iris", "Iris"},
                                                {"slate", "Slate"},
                                                {"indigo", "Indigo"},
                                                {"orchid", "Orchid"},
                                                {"plum", "Plum"}}};
  return table;
}

bool isColour(std::string_view name) {
  return std::any_of(colours().begin(), colours().end(),
                     [&](const Colour& c) { return name == c.name; });
}

namespace {

Text limitedText(const Json* value, std::size_t limit, const Text& fallback) {
  // A missing or non-string value falls back, and so does text that is blank after trimming, e.g.
  // "   ".
  if (value == nullptr || !value->is_string()) return fallback;
  Text cut = text::cut(text::trim(value->get<std::string>()), limit);
  return cut.empty() ? fallback : cut;
}

const Json* member(const Json& proposed, const char* name) {
  // A `proposed` that is not an object (null, an array) reads as if every field were missing.
  if (!proposed.is_object()) return nullptr;
  auto found = proposed.find(name);
  return found == proposed.end() ? nullptr : &*found;
}

}  // namespace

ScorecardSetup normaliseScorecardSetup(std::string_view id, const Json& proposed) {
  const EffectiveScorecard* builtIn = builtInScorecard(id);
  // For an id that is not built-in, every fallback is empty: empty name, question, hue and no
  // areas.
  static const EffectiveScorecard kNone{};
  const EffectiveScorecard& b = builtIn != nullptr ? *builtIn : kNone;

  ScorecardSetup setup;
  setup.name = limitedText(member(proposed, "name"), kNameLimit, b.name);
  setup.question = limitedText(member(proposed, "question"), kQuestionLimit, b.question);

  const Json* areas = member(proposed, "areas");
  // Entries are trimmed and cut before the duplicate check, blanks and non-strings are skipped,
  // and at most five are kept; e.g. [" Earn", "Earn", 3, "Save"] gives ["Earn", "Save"].
  if (areas != nullptr && areas->is_array()) {
    for (const auto& entry : *areas) {
      Text area = entry.is_string() ? text::cut(text::trim(entry.get<std::string>()), kAreaLimit)
                                    : Text();
      if (area.empty()) continue;
      if (std::find(setup.areas.begin(), setup.areas.end(), area) != setup.areas.end()) continue;
      setup.areas.push_back(area);
      if (setup.areas.size() == kMostAreas) break;
    }
  } else {
    setup.areas = b.areas;
  }
  // A given array with no usable entry, such as [], also falls back to the built-in areas.
  if (setup.areas.empty()) setup.areas = b.areas;

  const Json* hue = member(proposed, "hue");
  // A hue is kept only if it names one of the eight colours; anything else takes the built-in hue.
  setup.hue = hue != nullptr && hue->is_string() && isColour(hue->get<std::string>())
                  ? hue->get<std::string>()
                  : b.hue;
  return setup;
}

bool isBuiltInSetup(std::string_view id, const ScorecardSetup& setup) {
  const EffectiveScorecard* b = builtInScorecard(id);
  // Areas must match in the same order; an unknown id is never built-in.
  return b != nullptr && setup.name == b->name && setup.question == b->question &&
         setup.hue == b->hue && setup.areas == b->areas;
}

EffectiveScorecard effectiveScorecard(const Opt<Map<ScorecardSetup>>& setups,
                                      std::string_view id) {
  const EffectiveScorecard* builtIn = builtInScorecard(id);
  // An unknown id gives an empty scorecard whose `custom` is false.
  if (builtIn == nullptr) return {};
  if (!setups) return *builtIn;
  auto found = setups->find(std::string(id));
  if (found == setups->end()) return *builtIn;
  // The stored setup goes through the same normalising as new input, so stored values outside the
  // limits are cut or replaced before they reach a screen.
  ScorecardSetup setup = normaliseScorecardSetup(id, toJson(found->second));
  // A setup identical to the built-in keeps `custom` false and the built-in blurb.
  if (isBuiltInSetup(id, setup)) return *builtIn;
  EffectiveScorecard out = *builtIn;
  out.name = setup.name;
  out.question = setup.question;
  out.areas = setup.areas;
  out.hue = setup.hue;
  out.blurb.clear();
  // The blurb joins the areas with ", ": areas {"Run", "Sleep"} give "Run, Sleep".
  for (std::size_t i = 0; i < setup.areas.size(); ++i) {
    out.blurb += (i == 0 ? "" : ", ") + setup.areas[i];
  }
  out.custom = true;
  return out;
}

std::array<EffectiveScorecard, 4> effectiveScorecards(const Opt<Map<ScorecardSetup>>& setups) {
  std::array<EffectiveScorecard, 4> out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = effectiveScorecard(setups, builtInScorecards()[i].id);
  }
  return out;
}

Json toJson(const EffectiveScorecard& s) {
  return Json{{"id", s.id},       {"name", s.name},   {"businessName", s.businessName},
              {"question", s.question}, {"areas", s.areas}, {"blurb", s.blurb},
              {"hue", s.hue},     {"custom", s.custom}};
}

}  // namespace tovrika::plan
