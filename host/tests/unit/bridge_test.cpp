/*
 * Tests the two halves of the page-to-host bridge. newBridgeKey makes the key for a run, and
 * bridgeScript builds the script that carries that key into the page. The opening the script
 * holds, read as JSON, must equal messageOpening(key), so what the page sends and what the host
 * expects to read agree whatever the key contains.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "bridge/bridge_script.h"
#include "bridge/random_key.h"

namespace tovrika::host {
namespace {

TEST(NewBridgeKey, IsThirtyTwoHexDigitsAndNewEachTime) {
  std::set<std::string> keys;
  // Fifty keys, each 32 lowercase hex digits; the set ends with 50 members only if no two of them
  // are equal.
  for (int i = 0; i < 50; ++i) {
    const auto key = newBridgeKey();
    EXPECT_EQ(key.size(), 32U);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), 50U);
}

TEST(BridgeScript, CarriesTheKeyOnceAndNamesTheGlobalAndChannel) {
  const auto script = bridgeScript("feedc0de");
  EXPECT_EQ(script.find('@'), std::string::npos) << "a placeholder was left unfilled";
  const auto first = script.find("feedc0de");
  ASSERT_NE(first, std::string::npos);
  // Searching again past the first hit must find nothing, so the key appears exactly once.
  EXPECT_EQ(script.find("feedc0de", first + 1), std::string::npos);
  EXPECT_NE(script.find("\"__TOVRIKA_BRIDGE__\""), std::string::npos);
  EXPECT_NE(script.find("handlers[\"tovrika\"]"), std::string::npos);
}

TEST(BridgeScript, OpensEachMessageWithTheKeyAsJsonWhateverTheKeyHolds) {
  // The script holds the opening as a string literal; the bridge appends the command and the
  // arguments to it. Whatever the key, what comes out is JSON carrying exactly that key.
  for (const std::string_view key : {"feedc0de", "fee\"d\\c0de", "</script>\n'"}) {
    SCOPED_TRACE(key);
    const auto script = bridgeScript(key);
    const std::string_view mark = "const opening = ";
    // The literal runs from just after "const opening = " to the first ";\n", so this relies on
    // the script writing that statement on one line.
    const auto start = script.find(mark) + mark.size();
    const auto literal = script.substr(start, script.find(";\n", start) - start);
    // With allow_exceptions set to false a broken literal yields a discarded value instead of
    // throwing, and it then fails is_string below.
    const auto opening = nlohmann::json::parse(literal, nullptr, false);
    ASSERT_TRUE(opening.is_string()) << literal;
    EXPECT_EQ(opening, messageOpening(key));
    // The opening plus the command and args, closing both objects, must form one whole JSON
    // object, even for keys holding quotes, backslashes or a closing script tag.
    const auto message = nlohmann::json::parse(
        opening.get<std::string>() + R"("save_to_downloads","args":{}})", nullptr, false);
    EXPECT_EQ(message, (nlohmann::json{{"key", key},
                                       {"command", "save_to_downloads"},
                                       {"args", nlohmann::json::object()}}));
  }
}

}  // namespace
}  // namespace tovrika::host
