#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "support/result.h"

namespace tovrika::api {

using Json = nlohmann::json;

// A method takes its arguments as a JSON object and answers with a value or a sentence.
using Method = std::function<Result<Json>(const Json& args)>;

// The closed table of everything the door answers. Names are unique: a second
// registration under the same name is refused rather than silently replacing the first.
class Registry {
 public:
  Status add(std::string name, Method method);
  const Method* find(std::string_view name) const;
  std::size_t size() const { return methods_.size(); }

 private:
  std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace tovrika::api
