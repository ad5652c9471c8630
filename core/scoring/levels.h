#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tovrika::scoring {

// A score is a percentage 0..100; "none" (no score) is a missing value, never zero.
using Score = std::optional<double>;

// Whole numbers round halves up (2.5 to 3, -2.5 to -2), as the page's own rounding does.
double roundHalfUp(double value);

struct Level {
  const char* name;
  int level;
  const char* word;
  const char* meaning;
  int lowest;  // the lowest rounded score that reaches it
};

// Best level first; the thresholds 86, 70, 60, 40 and 0 in that order.
const std::array<Level, 5>& levels();
inline constexpr int kGoodOrBetter = 70;

// The level's name for a score; the score is rounded before any threshold is compared.
const char* levelFor(double score);
const Level* levelInfo(std::string_view name);

struct Kind {
  const char* kind;
  const char* name;
  const char* prompt;
  const char* hint;
};
const std::array<Kind, 6>& kinds();
const Kind* kindInfo(std::string_view kind);

// Ratings of "howItFeels" are stored as the face step times 20.
double feelingPercent(int step);
const char* feelingWord(double percentage);

}  // namespace tovrika::scoring
