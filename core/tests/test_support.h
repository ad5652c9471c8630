#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#ifndef TOVRIKA_FIXTURES
#define TOVRIKA_FIXTURES "core/tests/fixtures"
#endif

namespace tovrika::testing_support {

// Reads a JSON file from the tests' fixture folder.
inline nlohmann::json fixture(const std::string& name) {
  std::ifstream in(std::string(TOVRIKA_FIXTURES) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

}  // namespace tovrika::testing_support
