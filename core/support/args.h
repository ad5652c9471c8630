#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.h"

namespace tovrika::args {

// Reading one named argument with its type checked, so every method answers a wrong
// argument with the same kind of sentence instead of a crash.
Result<std::string> textArg(const nlohmann::json& args, std::string_view name);
Result<std::optional<std::string>> optionalTextArg(const nlohmann::json& args,
                                                   std::string_view name);
Result<long long> wholeNumberArg(const nlohmann::json& args, std::string_view name);
Result<double> numberArg(const nlohmann::json& args, std::string_view name);
Result<bool> flagArg(const nlohmann::json& args, std::string_view name);
// A flag that may be left out, and is then false.
Result<bool> optionalFlagArg(const nlohmann::json& args, std::string_view name);
// A day written YYYY-MM-DD; the optional form allows it to be left out or null.
Result<std::string> dateArg(const nlohmann::json& args, std::string_view name);
Result<std::optional<std::string>> optionalDateArg(const nlohmann::json& args,
                                                   std::string_view name);

}  // namespace tovrika::args
