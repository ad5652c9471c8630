/*
 * Keeps the table of named methods: each name may be added once, and a lookup by a name never
 * added answers null.
 */
#include "api/registry.h"

namespace tovrika::api {

Status Registry::add(std::string name, Method method) {
  if (name.empty()) return Error{"A method needs a name."};
  // Adding a name a second time is refused, and the first method stays in place.
  if (methods_.count(name) != 0) return Error{"The method " + name + " is registered twice."};
  methods_.emplace(std::move(name), std::move(method));
  return {};
}

const Method* Registry::find(std::string_view name) const {
  auto found = methods_.find(name);
  return found == methods_.end() ? nullptr : &found->second;
}

}  // namespace tovrika::api
