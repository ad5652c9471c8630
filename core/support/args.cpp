/*
 * Reads typed values by name out of a JSON object of arguments. Each reader looks the name up
 * through field and checks its JSON type. It returns either the value or an Error whose sentence
 * quotes the name. The optional and date readers are built on the plain readers.
 */
#include "support/args.h"

#include <cmath>

#include "plan/dates.h"

namespace tovrika::args {
namespace {

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

const nlohmann::json* field(const nlohmann::json& args, std::string_view name) {
  // An args value that is not an object acts as if every argument were missing.
  if (!args.is_object()) return nullptr;
  auto found = args.find(name);
  return found == args.end() ? nullptr : &*found;
}

}  // namespace

Result<std::string> textArg(const nlohmann::json& args, std::string_view name) {
  const auto* value = field(args, name);
  if (value == nullptr) return Error{"The argument " + quoted(name) + " is missing."};
  if (!value->is_string()) return Error{"The argument " + quoted(name) + " must be text."};
  return value->get<std::string>();
}

Result<std::optional<std::string>> optionalTextArg(const nlohmann::json& args,
                                                   std::string_view name) {
  const auto* value = field(args, name);
  // Absent and JSON null both mean left out; any other non-string is still an error.
  if (value == nullptr || value->is_null()) return std::optional<std::string>{};
  if (!value->is_string()) return Error{"The argument " + quoted(name) + " must be text."};
  return std::optional<std::string>{value->get<std::string>()};
}

Result<double> numberArg(const nlohmann::json& args, std::string_view name) {
  const auto* value = field(args, name);
  if (value == nullptr) return Error{"The argument " + quoted(name) + " is missing."};
  if (!value->is_number()) return Error{"The argument " + quoted(name) + " must be a number."};
  return value->get<double>();
}

Result<long long> wholeNumberArg(const nlohmann::json& args, std::string_view name) {
  auto number = numberArg(args, name);
  if (!number.ok()) return Error{number.error()};
  double n = number.value();
  // Beyond 2^53 a double no longer holds every whole number exactly.
  if (std::trunc(n) != n || std::fabs(n) > 9007199254740991.0) {
    return Error{"The argument " + quoted(name) + " must be a whole number."};
  }
  return static_cast<long long>(n);
}

Result<bool> flagArg(const nlohmann::json& args, std::string_view name) {
  const auto* value = field(args, name);
  if (value == nullptr) return Error{"The argument " + quoted(name) + " is missing."};
  if (!value->is_boolean()) {
    return Error{"The argument " + quoted(name) + " must be true or false."};
  }
  return value->get<bool>();
}

Result<bool> optionalFlagArg(const nlohmann::json& args, std::string_view name) {
  // Only a missing name defaults to false; a name that is present with null or text still gets
  // flagArg's "true or false" error.
  if (field(args, name) == nullptr) return false;
  return flagArg(args, name);
}

namespace {

Error notADate(std::string_view name) {
  return Error{"The argument " + quoted(name) + " must be a date written YYYY-MM-DD."};
}

}  // namespace

Result<std::string> dateArg(const nlohmann::json& args, std::string_view name) {
  auto text = textArg(args, name);
  // A missing or non-text argument keeps textArg's own error; only text that is not a date gets
  // the date sentence.
  if (text.ok() && !dates::isDateString(text.value())) return notADate(name);
  return text;
}

Result<std::optional<std::string>> optionalDateArg(const nlohmann::json& args,
                                                   std::string_view name) {
  auto text = optionalTextArg(args, name);
  // An empty optional passes untouched, so a date that is left out or null is accepted.
  if (text.ok() && text.value() && !dates::isDateString(*text.value())) return notADate(name);
  return text;
}

}  // namespace tovrika::args
