#include "plan/local_noon.h"

#include <cmath>
#include <ctime>

#include "plan/dates.h"

namespace tovrika::dates {
namespace {

constexpr long long kSecondsPerDay = 86400;

// Seconds the local clock is ahead of UTC at that moment; nullopt where the time type ends.
std::optional<long long> offsetAt(long long seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  if (static_cast<long long>(t) != seconds) return std::nullopt;
  std::tm local{};
  if (!localtime_r(&t, &local)) return std::nullopt;
  const auto day = dayNumber(dateOfMoment(local));
  if (!day) return std::nullopt;
  const long long wall =
      *day * kSecondsPerDay + local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
  return wall - seconds;
}

}  // namespace

std::optional<double> localNoonMillis(std::string_view date, double nowMillis) {
  const auto day = dayNumber(date);
  if (!day) return std::nullopt;
  const long long wallNoon = *day * kSecondsPerDay + kSecondsPerDay / 2;
  const long long now = static_cast<long long>(std::floor(nowMillis / 1000));
  const long long nowOffset = offsetAt(now).value_or(0);
  // The offset at noon itself, which differs from now's across a change of the clocks.
  const long long offset = offsetAt(wallNoon - nowOffset).value_or(nowOffset);
  return static_cast<double>(wallNoon - offset) * 1000;
}

}  // namespace tovrika::dates
