#pragma once

// The small tests the plan checker is built from. None of them converts a value: "1" is
// not a number and 1 is not text. A field that is present but null fails every test.

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "plan/dates.h"

namespace tovrika::plan::rules {

using Json = nlohmann::json;
using Test = bool (*)(const Json&);
using Message = std::optional<std::string>;

inline bool isText(const Json& v) {
  return v.is_string();
}
inline bool isBoolean(const Json& v) {
  return v.is_boolean();
}
// Text parsed from a file cannot hold NaN or infinity, but values built in code can.
inline bool isNumber(const Json& v) {
  return v.is_number_float() ? std::isfinite(v.get<double>()) : v.is_number();
}
inline bool isDate(const Json& v) {
  return v.is_string() && dates::isDateString(v.get_ref<const std::string&>());
}

inline bool isOneOf(const Json& v, std::initializer_list<std::string_view> allowed) {
  if (!v.is_string()) return false;
  const auto& text = v.get_ref<const std::string&>();
  for (auto option : allowed) {
    if (text == option) return true;
  }
  return false;
}

inline bool isScorecardName(std::string_view text) {
  return text == "healthy" || text == "people" || text == "money" || text == "better";
}
inline bool isScorecardId(const Json& v) {
  return v.is_string() && isScorecardName(v.get_ref<const std::string&>());
}
inline bool isRhythm(const Json& v) {
  return isOneOf(v, {"daily", "twiceWeekly", "weekly"});
}
inline bool isRepeat(const Json& v) {
  return isOneOf(v, {"daily", "weekly"});
}
inline bool isActionKind(const Json& v) {
  return isOneOf(v, {"habit", "task"});
}

template <Test each>
bool isListOf(const Json& v) {
  if (!v.is_array()) return false;
  for (const auto& entry : v) {
    if (!each(entry)) return false;
  }
  return true;
}

// A record whose every value passes.
template <Test each>
bool isMapOf(const Json& v) {
  if (!v.is_object()) return false;
  for (const auto& entry : v) {
    if (!each(entry)) return false;
  }
  return true;
}

inline const Json* fieldOf(const Json& record, std::string_view key) {
  if (!record.is_object()) return nullptr;
  auto found = record.find(key);
  return found == record.end() ? nullptr : &*found;
}

// The field is there and passes.
inline bool has(const Json& record, std::string_view key, Test test) {
  const Json* value = fieldOf(record, key);
  return value != nullptr && test(*value);
}

// The field is absent, or there and passes.
inline bool hasOptional(const Json& record, std::string_view key, Test test) {
  const Json* value = fieldOf(record, key);
  return value == nullptr || test(*value);
}

inline bool hasAll(const Json& record, std::initializer_list<std::string_view> keys, Test test) {
  for (auto key : keys) {
    if (!has(record, key, test)) return false;
  }
  return true;
}

inline bool hasAllOptional(const Json& record, std::initializer_list<std::string_view> keys,
                           Test test) {
  for (auto key : keys) {
    if (!hasOptional(record, key, test)) return false;
  }
  return true;
}

// The item checks of the plan's lists; each answers with the phrase after "Item {n} in ...".
Message checkGoal(const Json& goal);
Message checkMeasureItem(const Json& measure);
Message checkCheckIn(const Json& checkIn);
Message checkAction(const Json& action);
Message checkMeDo(const Json& meDo);
Message checkJournalEntry(const Json& entry);
Message checkList(const Json& list);
Message checkKeepsake(const Json& keepsake);
Message checkPoints(const Json& points);

}  // namespace tovrika::plan::rules
