#pragma once

#include <string>

#include "plan/record_schemas.h"
#include "support/result.h"

namespace tovrika::plan {

// Merges the given fields into a record, as an edit form hands them over. A field given as
// null is removed (optional fields only); a value of the wrong type is refused with a
// sentence and the record is left as it was, so a bad edit never loses what was there.
template <fields::Record T>
Status mergeFields(T& record, const Json& given, const char* recordName) {
  if (!given.is_object()) return Error{"The fields of a " + std::string(recordName) + " must be a record."};
  T merged = record;
  for (const auto& item : given.items()) {
    // A named copy: lambdas below cannot capture a structured binding in every compiler.
    const std::string key = item.key();
    const Json& value = item.value();
    if (!fields::isKnownField<T>(key)) {
      if (value.is_null()) {
        if (merged.extra.is_object()) merged.extra.erase(key);
      } else {
        merged.extra[key] = value;
      }
      continue;
    }
    Json one = Json::object();
    one[key] = value;
    bool matched = false;
    std::apply(
        [&](auto... f) {
          ((key == f.name ? (fields::readField(one, f.name, merged.*(f.member)), matched = true)
                          : false),
           ...);
        },
        fields::Schema<T>::all());
    Json written = fields::recordJson(merged);
    bool fits = value.is_null() ? !written.contains(key) : written.contains(key) && written[key] == value;
    if (!matched || !fits) {
      return Error{"The " + std::string(recordName) + " cannot hold that value for \"" + key + "\"."};
    }
  }
  record = std::move(merged);
  return {};
}

}  // namespace tovrika::plan
