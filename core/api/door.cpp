#include "api/door.h"

#include <exception>

#include "api/methods.h"
#include "support/json_depth.h"
#include "support/text.h"

namespace tovrika::api {
namespace {

// Replace rather than throw on text that is not valid UTF-8.
std::string written(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// {"ok":true,"value":…} is written around the value rather than built as one more JSON
// value: that would copy the whole answer first, and a plan read can be megabytes.
std::string answer(const Result<Json>& result) {
  if (!result.ok()) return written(Json{{"ok", false}, {"error", result.error()}});
  return R"({"ok":true,"value":)" + written(result.value()) + "}";
}

struct Table {
  Registry registry;
  Status status;
  Table() { status = registerAllMethods(registry); }
};

const Table& table() {
  static const Table instance;
  return instance;
}

Result<Json> dispatch(std::string_view method, std::string_view argsJson,
                      const std::string_view* text) {
  const Table& methods = table();
  if (!methods.status.ok()) return Error{methods.status.error()};
  const Method* found = methods.registry.find(method);
  if (found == nullptr) return Error{"There is no method called " + std::string(method) + "."};
  // Refused before anything recursive meets it: a plan text, an import or a page script can
  // hold nesting deep enough to exhaust the stack.
  if (json_depth::deeperThan(argsJson)) {
    return Error{"The arguments are nested more than " + std::to_string(json_depth::kLimit) +
                 " levels deep."};
  }
  Json args = argsJson.empty() ? Json::object() : Json::parse(argsJson, nullptr, false);
  if (args.is_discarded()) return Error{"The arguments are not valid JSON."};
  if (!args.is_object()) return Error{"The arguments must be a JSON object."};
  if (text != nullptr) {
    if (args.contains("text")) return Error{"The argument \"text\" is given twice."};
    if (!text::validUtf8(*text)) return Error{"The argument \"text\" is not valid UTF-8."};
    args["text"] = std::string(*text);
  }
  return (*found)(args);
}

std::string guarded(std::string_view method, std::string_view argsJson,
                    const std::string_view* text) {
  try {
    return answer(dispatch(method, argsJson, text));
  } catch (const std::exception& e) {
    return answer(Error{std::string("The core failed: ") + e.what()});
  } catch (...) {
    return answer(Error{"The core failed."});
  }
}

}  // namespace

std::string call(std::string_view method, std::string_view argsJson) {
  return guarded(method, argsJson, nullptr);
}

std::string callWithText(std::string_view method, std::string_view argsJson,
                         std::string_view text) {
  return guarded(method, argsJson, &text);
}

}  // namespace tovrika::api
