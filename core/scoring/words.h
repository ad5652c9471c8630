#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plan/records.h"
#include "scoring/levels.h"
#include "scoring/week_result.h"

namespace tovrika::scoring {

std::string scoreText(Score score);

// Whole numbers from 100 up, one decimal below, comma thousands, no trailing zeros.
std::string formatNumber(double n);
bool isDollarUnit(std::string_view unit);
std::string singularUnit(double n, std::string_view unit);
std::string formatAmount(double n, std::string_view unit);
// The whole number n, a space, and the word or its plural ("s" added unless one is given).
std::string countWords(double n, std::string_view word,
                       std::optional<std::string_view> plural = std::nullopt);

std::string targetWords(const plan::DraftMeasure& measure,
                        const std::optional<std::string>& endDate = std::nullopt);
std::string valueWords(const plan::DraftMeasure& measure, std::optional<double> value);
std::string thisWeekWords(const plan::DraftMeasure& measure, const WeekResult& result);

}  // namespace tovrika::scoring
