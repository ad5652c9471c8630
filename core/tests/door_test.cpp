#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "api/door.h"
#include "api/methods.h"
#include "plan/actions.h"

namespace tovrika::api {
namespace {

Json answerOf(std::string_view method, std::string_view args) {
  return Json::parse(call(method, args));
}

TEST(Door, AnswersVersion) {
  Json answer = answerOf("core.version", "{}");
  EXPECT_EQ(answer, (Json{{"ok", true}, {"value", "0.1.0"}}));
}

TEST(Door, EmptyArgumentsMeanNoArguments) {
  EXPECT_EQ(answerOf("core.version", "")["value"], "0.1.0");
}

TEST(Door, RefusesWhatItCannotAnswer) {
  struct Row {
    const char* name;
    const char* method;
    const char* args;
    const char* error;
  };
  const Row rows[] = {
      {"unknown method", "core.nothing", "{}", "There is no method called core.nothing."},
      {"empty method", "", "{}", "There is no method called ."},
      {"bad JSON", "core.version", "{\"a\":", "The arguments are not valid JSON."},
      {"array arguments", "core.version", "[1]", "The arguments must be a JSON object."},
      {"text arguments", "core.version", "\"x\"", "The arguments must be a JSON object."},
      {"wrong argument type", "dates.addDays", R"({"date":"2025-01-01","n":"3"})",
       "The argument \"n\" must be a number."},
      {"fractional count", "dates.addDays", R"({"date":"2025-01-01","n":1.5})",
       "The argument \"n\" must be a whole number."},
      {"missing argument", "dates.weekStart", "{}", "The argument \"date\" is missing."},
      {"not a date", "dates.weekStart", R"({"date":"March 3"})",
       "The argument \"date\" must be a date written YYYY-MM-DD."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Json answer = answerOf(row.method, row.args);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], row.error);
  }
}

TEST(Door, InvalidUtf8InTextComesBackReplacedNotThrown) {
  // "\xff" is not UTF-8; the answer must still be valid JSON.
  Json answer = answerOf("core.nothing\xff", "{}");
  EXPECT_EQ(answer["ok"], false);
}

TEST(Registry, RefusesANameRegisteredTwice) {
  Registry registry;
  ASSERT_TRUE(registry.add("a.b", [](const Json&) -> Result<Json> { return Json(1); }).ok());
  Status again = registry.add("a.b", [](const Json&) -> Result<Json> { return Json(2); });
  EXPECT_FALSE(again.ok());
  EXPECT_EQ(again.error(), "The method a.b is registered twice.");
  // The first registration stands.
  EXPECT_EQ((*registry.find("a.b"))(Json::object()).value(), 1);
}

TEST(Registry, TheWholeTableRegistersCleanly) {
  Registry registry;
  Status status = registerAllMethods(registry);
  EXPECT_TRUE(status.ok()) << status.error();
  EXPECT_NE(registry.find("core.version"), nullptr);
  EXPECT_NE(registry.find("dates.today"), nullptr);
  // Registering a domain a second time is caught, not silently replaced.
  EXPECT_FALSE(registerDateMethods(registry).ok());
}

// The page's typed client is checked against this list, so it must name the whole table.
TEST(Registry, TheDoorListsItsMethodsAndThePlanActions) {
  Json listed = answerOf("core.methods", "{}")["value"];
  Registry registry;
  ASSERT_TRUE(registerAllMethods(registry).ok());
  EXPECT_EQ(listed["methods"], Json(registry.names()));
  EXPECT_NE(std::find(listed["methods"].begin(), listed["methods"].end(), "core.methods"),
            listed["methods"].end());
  EXPECT_EQ(listed["actions"].size(), plan::planActions().size());
  EXPECT_NE(std::find(listed["actions"].begin(), listed["actions"].end(), "checkIn"),
            listed["actions"].end());
}

}  // namespace
}  // namespace tovrika::api
