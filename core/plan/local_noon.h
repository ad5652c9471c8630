#pragma once

#include <optional>
#include <string_view>

namespace tovrika::dates {

// Noon of the given day on the local clock, in milliseconds since the epoch; nullopt when the
// text holds no date. The clock's offset from UTC is read at that noon where the system's
// time type reaches it, else at `nowMillis`, so a day past the 32-bit time type still gets
// today's offset instead of a wrong one.
std::optional<double> localNoonMillis(std::string_view date, double nowMillis);

}  // namespace tovrika::dates
