#include "bridge/messages.h"

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

#include "bridge/bridge_script.h"
#include "support/failing_allocations.h"

namespace tovrika::host {
namespace {

using nlohmann::json;

// Thirty-two hex digits, the shape newBridgeKey makes, so these messages look like the real
// bridge's.
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
// An address on the own page's origin; the fragment shows that the rest of the address does not
// matter.
constexpr std::string_view kPage = "tovrika://app/index.html#settings";

// A stand-in command, so that checking messages never touches the disk.
constexpr std::array<std::string_view, 2> kArguments{"filename", "contents"};
// Joining with '|' shows which values reached the command and in which order. Indexes 0 and 1
// follow the two names in kArguments.
Result<std::string> echo(std::span<const std::string> arguments) {
  return arguments[0] + "|" + arguments[1];
}
// The table acceptMessage checks against: one command whose text arguments are filename and
// contents, in that order.
constexpr std::array<HostCommand, 1> kCommands{{{"save_to_downloads", kArguments, echo}}};

// A message as the bridge writes it: the key, the command's name, the arguments.
std::string message(const json& args, std::string_view command = "save_to_downloads",
                    std::string_view key = kKey) {
  // dump writes the command name as a quoted JSON string; the final '}' closes the message object
  // that messageOpening opened.
  return messageOpening(key) + json(command).dump() + R"(,"args":)" + args.dump() + "}";
}

// The opening of a message with this run's key, followed by text of a test's own.
std::string keyed(std::string_view rest) {
  // Lets a row place any text, even broken text, after a valid key, to test what is read beyond
  // the key.
  return messageOpening(kKey) + std::string(rest);
}

// A message whose arguments hold a further member nested this deep, counting the message and
// its arguments.
std::string nestedMessage(std::size_t depth) {
  // The message and args objects count as two levels, so depth 5 gives three arrays:
  // {…{…"more":[[[]]]}}.
  const std::size_t arrays = depth - 2;
  return keyed(R"("save_to_downloads","args":{"filename":"a.json","contents":"x","more":)") +
         std::string(arrays, '[') + std::string(arrays, ']') + "}}";
}

TEST(AcceptMessage, AcceptsTheOwnPagesCallWithTextArguments) {
  auto call = acceptMessage(message({{"filename", "tovrika-plan.json"}, {"contents", "{}"}}), kKey,
                            kPage, kCommands);
  ASSERT_TRUE(call.ok()) << call.error();
  // run calls echo with the arguments in kArguments order.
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
  // The rows are grouped by outcome: a page off the own origin; a key that is missing, wrong, not
  // a string or not first; text that is not a JSON object or has trailing characters; an unknown
  // command, or one that is absent or not a string; bad arguments; and nesting one level past the
  // limit.
  const Row rows[] = {
      {__LINE__, message(good), "https://example.org/",
       "Only Tovrika's own page may call the host."},
      {__LINE__, message(good), "", "Only Tovrika's own page may call the host."},
      {__LINE__, message(good, "save_to_downloads", "guess"), kPage,
       "The message did not come from Tovrika's own page."},
      {__LINE__, json{{"command", "save_to_downloads"}, {"args", good}}.dump(), kPage,
       "The message did not come from Tovrika's own page."},
      {__LINE__, R"({"key":7,"command":"save_to_downloads","args":{}})", kPage,
       "The message did not come from Tovrika's own page."},
      {__LINE__, R"({"key":["0123456789abcdef0123456789abcdef"],"command":"x"})", kPage,
       "The message did not come from Tovrika's own page."},
      // The bridge always writes the key first; a message that does not is not the bridge's.
      {__LINE__,
       R"({"command":"save_to_downloads","key":"0123456789abcdef0123456789abcdef","args":{}})",
       kPage, "The message did not come from Tovrika's own page."},
      {__LINE__, "{}", kPage, "The message did not come from Tovrika's own page."},
      // A wrong key is refused before the rest is read: what follows is never looked at.
      {__LINE__, messageOpening("guess") + "]]] not json", kPage,
       "The message did not come from Tovrika's own page."},
      {__LINE__, "not json", kPage, "The message to the host could not be read."},
      {__LINE__, "[1, 2]", kPage, "The message to the host could not be read."},
      {__LINE__, "", kPage, "The message to the host could not be read."},
      {__LINE__, "\"save_to_downloads\"", kPage, "The message to the host could not be read."},
      {__LINE__, keyed(R"("save_to_downloads","args":{"filename":"a.json")"), kPage,
       "The message to the host could not be read."},
      {__LINE__, message(good) + "x", kPage, "The message to the host could not be read."},
      {__LINE__, message(good, "open_file"), kPage, "The host has no command named \"open_file\"."},
      {__LINE__, R"({"key":")" + std::string(kKey) + R"(","args":{}})", kPage,
       "The message to the host names no command."},
      {__LINE__, keyed(R"(1,"args":{}})"), kPage, "The message to the host names no command."},
      {__LINE__, keyed(R"({"name":"save_to_downloads"},"args":{}})"), kPage,
       "The message to the host names no command."},
      {__LINE__, keyed("null}"), kPage, "The message to the host names no command."},
      {__LINE__, message({{"filename", "a.json"}}), kPage, needsText},
      {__LINE__, message({{"contents", "x"}}), kPage, needsText},
      {__LINE__, message({{"filename", 1}, {"contents", "x"}}), kPage, needsText},
      {__LINE__, message({{"filename", "a.json"}, {"contents", nullptr}}), kPage, needsText},
      {__LINE__, message({{"filename", "a.json"}, {"contents", {1, 2}}}), kPage, needsText},
      {__LINE__, message("a.json"), kPage, needsText},
      {__LINE__, message(nullptr), kPage, needsText},
      {__LINE__, keyed(R"("save_to_downloads"})"), kPage, needsText},
      // A later member of the same name holds, as it would for JSON.parse.
      {__LINE__,
       keyed(R"("save_to_downloads","args":{"filename":"a.json","contents":"x","contents":2}})"),
       kPage, needsText},
      {__LINE__,
       keyed(R"("save_to_downloads","args":{"filename":"a.json","contents":"x"},"args":{}})"),
       kPage, needsText},
      {__LINE__, nestedMessage(kDeepestMessageNesting + 1), kPage,
       "The message to the host is nested too deeply."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    // kKey is the key expected for this run and row.page is where the message claims to come from;
    // kCommands decides which command names and arguments are known.
    auto call = acceptMessage(row.text, kKey, row.page, kCommands);
    ASSERT_FALSE(call.ok());
    EXPECT_EQ(call.error(), row.error);
  }
}

// Within args, the last filename and contents win even after values that are not text; other
// members such as mode are skipped, and a member after args is ignored whatever its shape.
TEST(AcceptMessage, KeepsTheLastOfRepeatedArgumentsAndIgnoresOthers) {
  auto call = acceptMessage(
      keyed(R"("save_to_downloads","args":{"filename":7,"contents":{"a":[1]},"mode":"w",)"
            R"("filename":"b.json","contents":"y"},"extra":[[1]]})"),
      kKey, kPage, kCommands);
  ASSERT_TRUE(call.ok()) << call.error();
  EXPECT_EQ(call.value().arguments, (std::vector<std::string>{"b.json", "y"}));
}

TEST(AcceptMessage, ReadsNestingUpToItsLimit) {
  // Exactly kDeepestMessageNesting levels still parse; the row above with one more level is
  // refused.
  auto call = acceptMessage(nestedMessage(kDeepestMessageNesting), kKey, kPage, kCommands);
  ASSERT_TRUE(call.ok()) << call.error();
  EXPECT_EQ(call.value().arguments, (std::vector<std::string>{"a.json", "x"}));
}

// Fifty megabytes stays under the 64 MB size limit, so the depth check, not the size check, has to
// stop these, and the test name requires that without recursion as deep as the input.
TEST(AcceptMessage, RefusesFiftyMegabytesOfOpeningBracketsWithoutRecursing) {
  const std::string brackets(std::size_t{50} * 1024 * 1024, '[');
  struct Row {
    int line;
    std::string text;
    std::string_view error;
  };
  // Bare brackets are not an object, so they are refused as unreadable before any key is sought,
  // as with "[1, 2]" above; once past the key, brackets under args or under filename hit the
  // nesting limit instead.
  const Row rows[] = {
      {__LINE__, brackets, "The message to the host could not be read."},
      {__LINE__, keyed(R"("save_to_downloads","args":)") + brackets,
       "The message to the host is nested too deeply."},
      {__LINE__, keyed(R"("save_to_downloads","args":{"filename":)") + brackets,
       "The message to the host is nested too deeply."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    auto call = acceptMessage(row.text, kKey, kPage, kCommands);
    ASSERT_FALSE(call.ok());
    EXPECT_EQ(call.error(), row.error);
  }
}

TEST(AcceptMessage, ReadsUpTo64MegabytesAndRefusesMore) {
  const auto empty = message({{"filename", "a.json"}, {"contents", ""}});
  // The plain message's size plus that many 'x' characters, which need no escaping, makes the
  // whole message exactly kLargestMessage bytes.
  const std::string contents(kLargestMessage - empty.size(), 'x');
  const auto largest = message({{"filename", "a.json"}, {"contents", contents}});
  ASSERT_EQ(largest.size(), kLargestMessage);
  auto call = acceptMessage(largest, kKey, kPage, kCommands);
  ASSERT_TRUE(call.ok()) << call.error();
  EXPECT_EQ(call.value().arguments[1].size(), contents.size());

  // One byte more is refused with the size sentence.
  call = acceptMessage(message({{"filename", "a.json"}, {"contents", contents + "x"}}), kKey, kPage,
                       kCommands);
  ASSERT_FALSE(call.ok());
  EXPECT_EQ(call.error(), "The message to the host is larger than 64 MB.");
  // The size is checked before the key: no message that large is read at all.
  EXPECT_EQ(acceptMessage(std::string(kLargestMessage + 1, '['), kKey, kPage, kCommands).error(),
            "The message to the host is larger than 64 MB.");
}

TEST(AcceptMessage, RefusesAMessageThereIsNoMemoryFor) {
  const auto text = message({{"filename", "a.json"}, {"contents", std::string(1 << 20, 'x')}});
  const testing::FailingAllocations failing(std::size_t{1} << 19);
  auto call = acceptMessage(text, kKey, kPage, kCommands);
  ASSERT_FALSE(call.ok());
  EXPECT_EQ(call.error(), "There is not enough memory to read the message to the host.");
}

TEST(HostCommands, OfferExactlySaveToDownloadsWithTwoTextArguments) {
  // The real table: one command, whose argument names are in the order the echo above assumes.
  const auto commands = hostCommands();
  ASSERT_EQ(commands.size(), 1U);
  EXPECT_EQ(commands[0].name, "save_to_downloads");
  EXPECT_EQ(std::vector<std::string_view>(commands[0].textArguments.begin(),
                                          commands[0].textArguments.end()),
            (std::vector<std::string_view>{"filename", "contents"}));
}

TEST(ReplyMessage, CarriesTheValueOrTheErrorAsValidJson) {
  // replyMessage takes either a value or a Failure and writes an object holding ok together with
  // value or error.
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
