/*
 * Holds the fixed tables of score levels and measure kinds, with their name lookups and the
 * rounding used before any threshold. levelFor rounds a score, then walks the levels best first
 * until one's lowest threshold is met. levelInfo and kindInfo return null for a name not in their
 * table. Face ratings convert between steps 1 to 5 and percentages in steps of 20.
 */
#include "scoring/levels.h"

#include <algorithm>
#include <cmath>

namespace tovrika::scoring {

// Adding a half and flooring sends 69.5 to 70, which reaches Good.
double roundHalfUp(double value) {
  return std::floor(value + 0.5);
}

const std::array<Level, 5>& levels() {
  static const std::array<Level, 5> table = {{
      {"great", 5, "Great", "On course", 86},
      {"good", 4, "Good", "Close", 70},
      {"soso", 3, "So-so", "Drifting", 60},
      {"slipping", 2, "Slipping", "Needs a change", 40},
      {"off", 1, "Off course", "Time to adjust the route", 0},
  }};
  return table;
}

// Rounds first, so 85.6 becomes 86 and is Great, while 85.4 becomes 85 and is Good.
const char* levelFor(double score) {
  const double rounded = roundHalfUp(score);
  for (const auto& level : levels()) {
    if (rounded >= level.lowest) return level.name;
  }
  return "off";  // below zero still names the lowest level rather than nothing
}

const Level* levelInfo(std::string_view name) {
  for (const auto& level : levels()) {
    if (name == level.name) return &level;
  }
  // Null for an unknown name; callers must check.
  return nullptr;
}

const std::array<Kind, 6>& kinds() {
  static const std::array<Kind, 6> table = {{
      {"howOften", "How often", "How many days or times?", "Count the days or times you did it."},
      {"howMuch", "How much", "How much each day or week?",
       "Add up an amount, like steps or minutes."},
      {"stayUnder", "Stay under", "No more than how many?", "Keep a number at or below a limit."},
      {"moveNumber", "Move a number", "From where to where?",
       "Take a number from where it is to where you want it."},
      {"howItFeels", "How it feels", "How would you rate it?", "Rate it with a face."},
      {"doneOrNot", "Done or not", "Did it happen?",
       "A one-time thing that is either done or not."},
  }};
  return table;
}

const Kind* kindInfo(std::string_view kind) {
  for (const auto& entry : kinds()) {
    if (kind == entry.kind) return &entry;
  }
  return nullptr;
}

double feelingPercent(int step) {
  return step * 20.0;
}

const char* feelingWord(double percentage) {
  static const char* const words[5] = {"Rough", "Low", "Okay", "Good", "Great"};
  // 50% gives 2.5, which rounds to 3, "Okay". 0% gives step 0, which is lifted to 1, "Rough".
  // Anything above 100% is capped at "Great".
  double step = roundHalfUp(percentage / 20.0);
  if (!(step >= 1)) step = 1;  // also catches a NaN
  if (step > 5) step = 5;
  return words[static_cast<int>(step) - 1];
}

}  // namespace tovrika::scoring
