#pragma once

#include <string>
#include <string_view>

namespace tovrika::scoring {

// Calendar days counted from 1970-01-01. Scoring walks many weeks of many measures; doing
// that arithmetic on whole numbers instead of through the local clock keeps it cheap, and
// for calendar days the two agree.
using Day = int;

Day dayNumber(std::string_view date);
std::string dateOfDay(Day day);
// Monday of the week holding the day.
Day mondayOf(Day day);

}  // namespace tovrika::scoring
