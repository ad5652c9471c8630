#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

// The numeric half of reading a goal sentence: one normalised form of the text, the
// numbers in it with their units, the one measure the sentence implies and how many weeks
// its date phrases give. Every function is pure; all but `normalise` take normalised text.
namespace tovrika::goals::reader {

struct Reading {
  double n = 0;
  std::string unit;  // empty when no unit follows the number
  std::size_t index = 0;
};

struct MeasureGuess {
  plan::DraftMeasure measure;  // label still empty
  bool soft = false;           // rests on a word such as "daily", not on a number
  std::string thing;           // a limit's object ("coffee"), possibly empty
};

// Lower case, single spaces, one space at each end, numbers as digits.
std::string normalise(std::string_view cleaned);

std::vector<Reading> readings(const std::string& text);

// "day", "week", "month", or empty for none.
std::string period(const std::string& text);

std::optional<MeasureGuess> measureGuess(const std::string& text);

// Whole weeks from 1 to 52 from the first date phrase, counted from `today` (YYYY-MM-DD).
std::optional<int> weeksFromDates(const std::string& text, const std::string& today);

double targetRounding(double x);
double monthToWeek(double x);

// The unit a word names, or empty for none.
std::string unitWord(std::string_view word);
std::string pluralForm(std::string_view word);

bool isCountUnit(std::string_view unit);
bool isDayLikeUnit(std::string_view unit);
bool isNonUnit(std::string_view unit);

// Numbers written as the page writes them: plain digits, no grouping, no trailing zeros.
std::string numberText(double x);

// x times factor, without the floating-point error of multiplying a decimal fraction.
double multiplied(double x, double factor);

}  // namespace tovrika::goals::reader
