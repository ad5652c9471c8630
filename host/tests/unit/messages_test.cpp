#include "bridge/messages.h"

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

namespace tovrika::host {
namespace {

using nlohmann::json;

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kPage = "tovrika://app/index.html#settings";

// A stand-in command, so that checking messages never touches the disk.
constexpr std::array<std::string_view, 2> kArguments{"filename", "contents"};
Result<std::string> echo(std::span<const std::string> arguments) {
  return arguments[0] + "|" + arguments[1];
}
constexpr std::array<HostCommand, 1> kCommands{{{"save_to_downloads", kArguments, echo}}};

std::string message(const json& args, std::string_view command = "save_to_downloads",
                    std::string_view key = kKey) {
  return json{{"command", command}, {"args", args}, {"key", key}}.dump();
}

TEST(AcceptMessage, AcceptsTheOwnPagesCallWithTextArguments) {
  auto call = acceptMessage(message({{"filename", "tovrika-plan.json"}, {"contents", "{}"}}), kKey,
                            kPage, kCommands);
  ASSERT_TRUE(call.ok()) << call.error();
  auto outcome = call.value().run();
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(outcome.value(), "tovrika-plan.json|{}");
}

TEST(AcceptMessage, RefusesEverythingElseWithASentence) {
  const std::string needsText =
      "The command save_to_downloads needs filename and contents as text.";
  const json good = {{"filename", "a.json"}, {"contents", "x"}};
  struct Row {
    int line;
    std::string text;
    std::string_view page;
    std::string error;
  };
  const Row rows[] = {
      {__LINE__, message(good), "https://example.org/",
       "Only Tovrika's own page may call the host."},
      {__LINE__, message(good), "", "Only Tovrika's own page may call the host."},
      {__LINE__, message(good, "save_to_downloads", "guess"), kPage,
       "The message did not come from Tovrika's own page."},
      {__LINE__, json{{"command", "save_to_downloads"}, {"args", good}}.dump(), kPage,
       "The message did not come from Tovrika's own page."},
      {__LINE__, json{{"command", "save_to_downloads"}, {"args", good}, {"key", 7}}.dump(), kPage,
       "The message did not come from Tovrika's own page."},
      {__LINE__, "not json", kPage, "The message to the host could not be read."},
      {__LINE__, "[1, 2]", kPage, "The message to the host could not be read."},
      {__LINE__, "", kPage, "The message to the host could not be read."},
      {__LINE__, message(good, "open_file"), kPage, "The host has no command named \"open_file\"."},
      {__LINE__, json{{"args", good}, {"key", kKey}}.dump(), kPage,
       "The message to the host names no command."},
      {__LINE__, json{{"command", 1}, {"args", good}, {"key", kKey}}.dump(), kPage,
       "The message to the host names no command."},
      {__LINE__, message({{"filename", "a.json"}}), kPage, needsText},
      {__LINE__, message({{"contents", "x"}}), kPage, needsText},
      {__LINE__, message({{"filename", 1}, {"contents", "x"}}), kPage, needsText},
      {__LINE__, message({{"filename", "a.json"}, {"contents", nullptr}}), kPage, needsText},
      {__LINE__, message({{"filename", "a.json"}, {"contents", {1, 2}}}), kPage, needsText},
      {__LINE__, message("a.json"), kPage, needsText},
      {__LINE__, json{{"command", "save_to_downloads"}, {"key", kKey}}.dump(), kPage, needsText},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    auto call = acceptMessage(row.text, kKey, row.page, kCommands);
    ASSERT_FALSE(call.ok());
    EXPECT_EQ(call.error(), row.error);
  }
}

TEST(HostCommands, OfferExactlySaveToDownloadsWithTwoTextArguments) {
  const auto commands = hostCommands();
  ASSERT_EQ(commands.size(), 1U);
  EXPECT_EQ(commands[0].name, "save_to_downloads");
  EXPECT_EQ(std::vector<std::string_view>(commands[0].textArguments.begin(),
                                          commands[0].textArguments.end()),
            (std::vector<std::string_view>{"filename", "contents"}));
}

TEST(ReplyMessage, CarriesTheValueOrTheErrorAsValidJson) {
  EXPECT_EQ(json::parse(replyMessage(std::string("/home/ana/Downloads/plan.json"))),
            (json{{"ok", true}, {"value", "/home/ana/Downloads/plan.json"}}));
  EXPECT_EQ(json::parse(replyMessage(Failure{"The file name is not valid"})),
            (json{{"ok", false}, {"error", "The file name is not valid"}}));
  // Bytes that are not UTF-8 would make the JSON invalid; they become U+FFFD.
  EXPECT_EQ(json::parse(replyMessage(std::string("a\xff"))),
            (json{{"ok", true}, {"value", "a\xef\xbf\xbd"}}));
}

}  // namespace
}  // namespace tovrika::host
