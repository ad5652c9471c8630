/*
 * Tests the text door, which takes a method name and JSON argument text and answers with a JSON
 * envelope holding ok and either a value or an error. It also tests the Registry that maps names
 * to handlers. Each answer is parsed back and compared against exact English messages: unknown
 * names, malformed or wrongly shaped arguments, depth limits on hostile input, UTF-8 handling and
 * text passed beside the arguments. Other tests check that a name cannot be registered twice and
 * that core.methods lists the same names a fresh registry holds.
 */
#include "api/door.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "api/methods.h"
#include "plan/actions.h"

namespace tovrika::api {
namespace {

// Parses the door's raw answer, so tests compare JSON values and not spacing. An answer that is
// not JSON would throw here and fail the test.
Json answerOf(std::string_view method, std::string_view args) {
  return Json::parse(call(method, args));
}

// The whole envelope is compared, so any extra field in the answer fails this test.
TEST(Door, AnswersVersion) {
  Json answer = answerOf("core.version", "{}");
  EXPECT_EQ(answer, (Json{{"ok", true}, {"value", "0.1.0"}}));
}

// An empty argument string reads as an empty object. A JSON value that is not an object is refused
// below.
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
  // The rows walk through each kind of refusal: an unknown name, text that does not parse, a top
  // level that is not an object, then the checks on one argument for type, whole number, presence
  // and date shape. Each of these messages quotes the argument's name.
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
  // A second add under the same name returns a failed Status and does not throw.
  Status again = registry.add("a.b", [](const Json&) -> Result<Json> { return Json(2); });
  EXPECT_FALSE(again.ok());
  EXPECT_EQ(again.error(), "The method a.b is registered twice.");
  // The first registration stands.
  EXPECT_EQ((*registry.find("a.b"))(Json::object()).value(), 1);
}

// registerAllMethods reports the whole table as one Status, so a duplicate anywhere fails it.
// Registering the date domain again must fail because those names are already taken.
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
  // core.methods answers from the door's own table while this registry is new. Comparing the
  // arrays equal therefore needs names() to give the same names in the same order on both.
  Json listed = answerOf("core.methods", "{}")["value"];
  Registry registry;
  ASSERT_TRUE(registerAllMethods(registry).ok());
  EXPECT_EQ(listed["methods"], Json(registry.names()));
  EXPECT_NE(std::find(listed["methods"].begin(), listed["methods"].end(), "core.methods"),
            listed["methods"].end());
  // The plan actions are compared only by count, plus a spot check for checkIn.
  EXPECT_EQ(listed["actions"].size(), plan::planActions().size());
  EXPECT_NE(std::find(listed["actions"].begin(), listed["actions"].end(), "checkIn"),
            listed["actions"].end());
}

// Wraps inner in depth opening and closing brackets: nested(2) gives "[[1]]". With an empty inner
// inside a JSON string it is plain text, not structure.
std::string nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner +
         std::string(static_cast<std::size_t>(depth), ']');
}

// Text a damaged file or a hostile script could hold: every one answered, none a crash, and the
// door keeps answering afterwards.
TEST(Door, AnswersEveryHostileArgument) {
  // A 10 MB flat string must pass, since only nesting depth is limited.
  const std::string tenMegabytes(10 * 1024 * 1024, 'a');
  struct Row {
    const char* what;
    std::string args;
    bool ok;
    const char* error;  // checked when not ok
  };
  // The wrapping object adds one level. So nested(255) reaches 256 levels and passes, while
  // nested(256) reaches 257 and is refused. A number too large for a double and a lone surrogate
  // are refused as text that does not parse.
  const Row rows[] = {
      {"nesting at the limit", R"({"value":)" + nested(255) + "}", true, ""},
      {"one level past the limit", R"({"value":)" + nested(256) + "}", false,
       "The arguments are nested more than 256 levels deep."},
      {"100,000 levels", R"({"value":)" + nested(100000) + "}", false,
       "The arguments are nested more than 256 levels deep."},
      {"brackets inside a string do not count", R"({"value":")" + nested(1000, "") + R"("})", true,
       ""},
      {"a 10 MB string", R"({"value":")" + tenMegabytes + R"("})", true, ""},
      {"a number too large for a double", R"({"value":1e400})", false,
       "The arguments are not valid JSON."},
      {"minus zero", R"({"value":-0})", true, ""},
      {"a lone surrogate", R"({"value":"\ud800"})", false, "The arguments are not valid JSON."},
      {"a NUL inside a string", R"({"value":"a\u0000b"})", true, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Every row goes to the same method, so the results differ only by the argument text.
    Json answer = answerOf("plan.check", row.args);
    EXPECT_EQ(answer["ok"], row.ok) << answer.dump().substr(0, 200);
    if (!row.ok) {
      EXPECT_EQ(answer["error"], row.error);
    }
  }
  // After the huge and refused inputs, a plain call must still succeed.
  EXPECT_EQ(answerOf("core.version", "{}")["ok"], true);
}

// A plan text read from storage or a file is held to the same limit before it is parsed.
TEST(Door, RefusesAPlanTextNestedTooDeep) {
  // A fresh plan's text gets an extra field inserted just after its opening brace, with a comma
  // ahead of the plan's own fields, so it stays valid JSON at any depth.
  Json plan = Json::parse(call("plan.new", "{}"))["value"];
  for (int depth : {200, 100000}) {
    SCOPED_TRACE(depth);
    std::string text = plan.dump();
    text.insert(1, R"("laterField":)" + nested(depth) + ",");
    Json answer = answerOf("plan.read", Json{{"text", text}}.dump());
    // The brackets travel inside a string argument, which the argument depth check does not count.
    // The plan text has its own check: depth 200 passes, and 100,000 gets the plan-specific
    // message.
    EXPECT_EQ(answer["ok"], depth < 256) << answer.dump().substr(0, 200);
    if (depth >= 256) {
      EXPECT_EQ(answer["error"],
                "This plan is nested more than 256 levels deep, which no Tovrika plan is.");
    }
  }
}

// A plan's text handed in beside the arguments reads as it does inside them.
TEST(Door, TakesTheTextBesideTheArguments) {
  // callWithText must give the same answer text, byte for byte, as putting the plan into the
  // arguments' text field.
  std::string text = Json::parse(call("goals.examplePlan", "{}"))["value"].dump();
  EXPECT_EQ(callWithText("plan.read", R"({"put":false})", text),
            call("plan.read", Json{{"text", text}, {"put", false}}.dump()));

  struct Row {
    const char* name;
    const char* args;
    std::string text;
    const char* error;
  };
  // Text given in both places is refused as given twice. Side text that is not valid UTF-8 is
  // refused by the argument's name. Broken argument JSON is refused even though the side text is
  // fine.
  const Row rows[] = {
      {"text also inside", R"({"text":"{}"})", "{}", "The argument \"text\" is given twice."},
      {"a stray continuation byte", "{}", "{\"a\":\"\x80\"}",
       "The argument \"text\" is not valid UTF-8."},
      {"a cut-off character", "{}", "\xE2\x82", "The argument \"text\" is not valid UTF-8."},
      {"arguments that are not JSON", "{", "{}", "The arguments are not valid JSON."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Json answer = Json::parse(callWithText("plan.read", row.args, row.text));
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], row.error);
  }
}

}  // namespace
}  // namespace tovrika::api
