#pragma once

#include <string>
#include <string_view>

namespace tovrika::api {

// The one way into the core: a method name and its arguments as a JSON object, answered
// with {"ok":true,"value":...} or {"ok":false,"error":"<a sentence>"}. Never throws.
std::string call(std::string_view method, std::string_view argsJson);

}  // namespace tovrika::api
