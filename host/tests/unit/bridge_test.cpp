#include <gtest/gtest.h>

#include <set>

#include "bridge/bridge_script.h"
#include "bridge/random_key.h"

namespace tovrika::host {
namespace {

TEST(NewBridgeKey, IsThirtyTwoHexDigitsAndNewEachTime) {
  std::set<std::string> keys;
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
  const auto first = script.find("\"feedc0de\"");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(script.find("feedc0de", first + 2), std::string::npos);
  EXPECT_NE(script.find("\"__TOVRIKA_BRIDGE__\""), std::string::npos);
  EXPECT_NE(script.find("handlers[\"tovrika\"]"), std::string::npos);
}

}  // namespace
}  // namespace tovrika::host
