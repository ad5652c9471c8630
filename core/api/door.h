#pragma once

#include <string>
#include <string_view>

namespace tovrika::api {

// The one way into the core: a method name and its arguments as a JSON object, answered
// with {"ok":true,"value":...} or {"ok":false,"error":"<a sentence>"}. Never throws.
std::string call(std::string_view method, std::string_view argsJson);

// The same, with one long text handed in beside the arguments instead of inside them; the
// method finds it as the argument "text". A plan's text of megabytes is then copied once
// instead of first being read character by character as a JSON string. Text that is not
// well-formed UTF-8 is refused, as it would be inside JSON.
std::string callWithText(std::string_view method, std::string_view argsJson,
                         std::string_view text);

}  // namespace tovrika::api
