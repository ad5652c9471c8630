/*
 * Converts records to and from JSON objects by folding over each record's Schema tuple. Writing
 * sends every member through putField and the valueJson overloads, which leave absent optionals
 * out, then adds the `extra` keys that no known field wrote. Reading sends each present key
 * through readField and the readValue overloads, then gathers the keys the table does not name
 * into `extra`. Lists, maps and optionals recurse through the same overloads, so nesting follows
 * the member types.
 */
#pragma once

// Reading and writing records by a table of (stored name, member) pairs per record, so the
// field names live in one place and unknown fields are carried along without extra code.

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "plan/records.h"

namespace tovrika::plan::fields {

// A stored name with a pointer to the member it holds; every fold below reads both.
template <class T, class M>
struct Field {
  const char* name;
  M T::*member;
};

template <class T, class M>
constexpr Field<T, M> field(const char* name, M T::*member) {
  return {name, member};
}

// Specialised once per record with `static auto all()` returning a tuple of fields.
template <class T>
struct Schema;

// Any type with a Schema specialisation; this picks the record overloads over the plain-value
// ones.
template <class T>
concept Record = requires { Schema<T>::all(); };

// Whole numbers are written without a fraction, as the page's JSON writer does.
inline Json numberJson(double value) {
  // Below 2^53 a double holds each whole number exactly, so 3.0 writes as 3, while 2.5 and larger
  // values stay doubles; NaN and infinities, which JSON cannot hold, become null.
  if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9007199254740992.0) {
    return Json(static_cast<std::int64_t>(value));
  }
  return std::isfinite(value) ? Json(value) : Json(nullptr);
}

template <Record T>
Json recordJson(const T& record);

inline Json valueJson(const Text& v) { return Json(v); }
inline Json valueJson(double v) { return numberJson(v); }
inline Json valueJson(bool v) { return Json(v); }
inline Json valueJson(const Json& v) { return v; }
template <Record T>
Json valueJson(const T& v) {
  return recordJson(v);
}
template <class X>
Json valueJson(const List<X>& list) {
  Json out = Json::array();
  for (const auto& item : list) out.push_back(valueJson(item));
  return out;
}
template <class X>
Json valueJson(const Map<X>& map) {
  Json out = Json::object();
  for (const auto& [key, item] : map) out[key] = valueJson(item);
  return out;
}

template <class X>
void putField(Json& out, const char* name, const X& value) {
  out[name] = valueJson(value);
}
template <class X>
void putField(Json& out, const char* name, const std::optional<X>& value) {
  // An absent optional writes no key at all, not null.
  if (value) out[name] = valueJson(*value);
}

template <Record T>
Json recordJson(const T& record) {
  Json out = Json::object();
  std::apply([&](auto... f) { (putField(out, f.name, record.*(f.member)), ...); }, Schema<T>::all());
  for (const auto& [key, value] : record.extra.items()) {
    // A known field wins when `extra` holds the same name.
    if (!out.contains(key)) out[key] = value;
  }
  return out;
}

template <Record T>
void readRecord(const Json& in, T& record);

// For these plain values, one of the wrong type leaves the member as it was.
inline void readValue(const Json& in, Text& out) {
  if (in.is_string()) out = in.get<Text>();
}
inline void readValue(const Json& in, double& out) {
  if (in.is_number()) out = in.get<double>();
}
inline void readValue(const Json& in, bool& out) {
  if (in.is_boolean()) out = in.get<bool>();
}
inline void readValue(const Json& in, Json& out) { out = in; }
template <Record T>
void readValue(const Json& in, T& out) {
  readRecord(in, out);
}
template <class X>
void readValue(const Json& in, List<X>& out) {
  // Anything but an array yields an empty list, not the old contents.
  out.clear();
  if (!in.is_array()) return;
  out.reserve(in.size());
  for (const auto& item : in) {
    X value{};
    readValue(item, value);
    out.push_back(std::move(value));
  }
}
template <class X>
void readValue(const Json& in, Map<X>& out) {
  out.clear();
  if (!in.is_object()) return;
  for (const auto& [key, item] : in.items()) {
    X value{};
    readValue(item, value);
    out.emplace(key, std::move(value));
  }
}
template <class X>
void readValue(const Json& in, std::optional<X>& out) {
  if (in.is_null()) {
    out.reset();
    return;
  }
  // Any non-null value fills a fresh default, so a wrong-typed value gives an optional holding the
  // default, not an empty one.
  X value{};
  readValue(in, value);
  out = std::move(value);
}

template <class X>
void readField(const Json& in, const char* name, X& out) {
  auto found = in.find(name);
  // A missing key leaves the member untouched.
  if (found != in.end()) readValue(*found, out);
}

template <Record T>
bool isKnownField(const std::string& key) {
  return std::apply([&](auto... f) { return ((key == f.name) || ...); }, Schema<T>::all());
}

template <Record T>
void readRecord(const Json& in, T& record) {
  // Non-object input leaves the whole record, `extra` included, unchanged.
  if (!in.is_object()) return;
  std::apply([&](auto... f) { (readField(in, f.name, record.*(f.member)), ...); },
             Schema<T>::all());
  // Cleared first so keys from an earlier read do not linger; with no unknown keys `extra` stays
  // null.
  record.extra = nullptr;
  for (const auto& [key, value] : in.items()) {
    if (!isKnownField<T>(key)) record.extra[key] = value;
  }
}

}  // namespace tovrika::plan::fields
