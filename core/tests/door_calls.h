#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "api/door.h"

namespace tovrika::testing_support {

// The door's whole answer to a method: {"ok": true, "value": …} or {"ok": false, "error": …}.
inline nlohmann::json answerOf(std::string_view method,
                               const nlohmann::json& args = nlohmann::json::object()) {
  return nlohmann::json::parse(api::call(method, args.dump()));
}

// The value of an answer the test expects to succeed; a refusal fails the test, naming it.
inline nlohmann::json valueOf(std::string_view method,
                              const nlohmann::json& args = nlohmann::json::object()) {
  nlohmann::json out = answerOf(method, args);
  EXPECT_TRUE(out["ok"].get<bool>()) << method << ": " << out.dump();
  return out["value"];
}

}  // namespace tovrika::testing_support
