#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "support/name_table.h"
#include "support/result.h"

namespace tovrika::api {

using Json = nlohmann::json;

// A method takes its arguments as a JSON object and answers with a value or a sentence.
using Method = std::function<Result<Json>(const Json& args)>;

// The closed table of everything the door answers.
class Registry : public NameTable<Method> {
 public:
  Registry() : NameTable("method") {}
};

}  // namespace tovrika::api
