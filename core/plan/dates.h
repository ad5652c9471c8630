#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrika::dates {

// A calendar day in the person's local calendar, written YYYY-MM-DD. Zero padding makes
// text order equal time order, so every before/after test in the system compares text.
using DateString = std::string;

// Fixes "today" for the whole run (start-up does it once); nullopt goes back to the clock.
void setTodayOverride(std::optional<DateString> date);
std::optional<DateString> todayOverride();

// True for four digits, hyphen, two digits, hyphen, two digits; the calendar value is not tested.
bool isDateString(std::string_view text);

DateString dateOfMoment(const std::tm& local);
// A moment is whole milliseconds since the epoch; its day is read in the local calendar.
DateString dateOfMillis(std::int64_t millis);
DateString todayDate();

// The local date-time of that day at noon; nullopt when the text holds no numbers to read.
// Anchoring at noon keeps day arithmetic clear of 23- and 25-hour days.
std::optional<std::tm> noonOf(std::string_view date);

// Days since 1970-01-01, or nullopt when the text holds no numbers to read.
std::optional<long long> dayNumber(std::string_view date);
DateString dateOfDayNumber(long long days);

DateString addDays(std::string_view date, long long n);
long long daysBetween(std::string_view a, std::string_view b);
DateString weekStart(std::string_view date);
DateString weekEnd(std::string_view weekKey);
std::vector<DateString> datesFrom(std::string_view a, std::string_view b);
std::vector<DateString> pastWeekStarts(int n, std::string_view ref);

std::string shortDate(std::string_view date);
std::string longDate(std::string_view date);
std::string weekdayName(std::string_view date);
std::string relativeDay(std::string_view date, std::string_view ref);
std::string weekOfLabel(std::string_view weekKey);

extern const char* const kShortMonthNames[12];
extern const char* const kLongMonthNames[12];
extern const char* const kWeekdayNames[7];

}  // namespace tovrika::dates
