// The bridge as the page sees it: window.__TOVRIKA_BRIDGE__.invoke and the command behind it.
#include <gtest/gtest.h>

#include "support/home_folder.h"
#include "support/page_driver.h"

namespace tovrika::host {
namespace {

using nlohmann::json;
using testing::HomeFolder;
using testing::namesIn;
using testing::PageWindow;
using testing::readFile;

// Calls invoke in the page and reports how its promise settled.
json invoke(PageWindow& page, std::string_view call) {
  return page.run("try { return { resolved: await window.__TOVRIKA_BRIDGE__.invoke(" +
                  std::string(call) +
                  ") }; } catch (error) { return { rejected: error.message, isError: error "
                  "instanceof Error }; }");
}

class Bridge : public ::testing::Test {
 protected:
  HomeFolder home_;
  PageWindow page_{home_.path()};
};

TEST_F(Bridge, IsInPlaceBeforeThePagesScriptAndOnlyInTheTopFrame) {
  EXPECT_EQ(page_.run("return [window.bridgeAtFirstScript, window.frameSawBridge];"),
            json({"function", "undefined"}));
}

TEST_F(Bridge, SavesEachCallAsItsOwnFileInDownloads) {
  const auto downloads = home_.downloads().string();
  EXPECT_EQ(
      invoke(page_, R"("save_to_downloads", {filename: "tovrika-plan.json", contents: "één ✓"})"),
      json({{"resolved", downloads + "/tovrika-plan.json"}}));
  EXPECT_EQ(
      invoke(page_, R"("save_to_downloads", {filename: "a/b/tovrika-plan.json", contents: "2"})"),
      json({{"resolved", downloads + "/tovrika-plan (1).json"}}));
  // A lone surrogate cannot be UTF-8: it is written as U+FFFD rather than failing the call.
  EXPECT_EQ(
      invoke(page_, R"("save_to_downloads", {filename: "tovrika-plan.json", contents: "x\uD800"})"),
      json({{"resolved", downloads + "/tovrika-plan (2).json"}}));
  EXPECT_EQ(readFile(home_.downloads() / "tovrika-plan.json"), "één ✓");
  EXPECT_EQ(readFile(home_.downloads() / "tovrika-plan (1).json"), "2");
  EXPECT_EQ(readFile(home_.downloads() / "tovrika-plan (2).json"), "x\xef\xbf\xbd");
}

TEST_F(Bridge, RejectsWithTheErrorTextAndWritesNothing) {
  struct Row {
    int line;
    std::string_view call;
    std::string_view error;
  };
  const Row rows[] = {
      {__LINE__, R"("save_to_downloads", {filename: "..", contents: "x"})",
       "The file name is not valid"},
      {__LINE__, R"("save_to_downloads", {filename: 7, contents: "x"})",
       "The command save_to_downloads needs filename and contents as text."},
      {__LINE__, R"("save_to_downloads", {filename: "a.json"})",
       "The command save_to_downloads needs filename and contents as text."},
      {__LINE__, R"("save_to_downloads")",
       "The command save_to_downloads needs filename and contents as text."},
      {__LINE__, R"("open_file", {filename: "a.json", contents: "x"})",
       "The host has no command named \"open_file\"."},
      {__LINE__, R"("save_to_downloads", {filename: "a.json", contents: 10n})",
       "The arguments could not be sent to the host."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    EXPECT_EQ(invoke(page_, row.call), json({{"rejected", row.error}, {"isError", true}}));
  }
  EXPECT_TRUE(namesIn(home_.downloads()).empty());
}

TEST_F(Bridge, RefusesMessagesThatDoNotCarryThisRunsKey) {
  // The page's own script can reach the channel directly, but it cannot know the key.
  const auto reply = page_.run(R"(
      const message = JSON.stringify({ command: "save_to_downloads", key: "guess",
                                       args: { filename: "x.json", contents: "x" } });
      return JSON.parse(await window.webkit.messageHandlers.tovrika.postMessage(message));)");
  EXPECT_EQ(reply,
            json({{"ok", false}, {"error", "The message did not come from Tovrika's own page."}}));
  EXPECT_TRUE(namesIn(home_.downloads()).empty());
}

TEST_F(Bridge, RefusesHugeAndDeeplyNestedMessagesAndGoesOnSaving) {
  // A script of the page posts straight to the channel, without the key: a message over the
  // size limit, and deep nesting of both kinds. Each is refused with an answer.
  EXPECT_EQ(page_.run(R"(
      const post = (text) => window.webkit.messageHandlers.tovrika.postMessage(text).then(
          (reply) => JSON.parse(reply).error, (error) => "no answer: " + error.message);
      const megabytes = 1024 * 1024;
      return [
        await post("[".repeat(100 * megabytes)),
        await post("[".repeat(50 * megabytes)),
        await post('{"key":'.repeat(5 * megabytes)),
      ];)"),
            json({"The message to the host is larger than 64 MB.",
                  "The message to the host could not be read.",
                  "The message did not come from Tovrika's own page."}));
  // The bridge's own message, key and all, is still read no deeper than its limit.
  EXPECT_EQ(
      invoke(page_, R"("save_to_downloads", {
                filename: "deep.json", contents: "x",
                more: Array.from({ length: 1000 }).reduce((inner) => [inner], []) })"),
      json({{"rejected", "The message to the host is nested too deeply."}, {"isError", true}}));
  EXPECT_TRUE(namesIn(home_.downloads()).empty());

  const auto downloads = home_.downloads().string();
  EXPECT_EQ(invoke(page_, R"("save_to_downloads", {filename: "after.json", contents: "saved"})"),
            json({{"resolved", downloads + "/after.json"}}));
  EXPECT_EQ(readFile(home_.downloads() / "after.json"), "saved");
}

TEST_F(Bridge, KeepsTheKeyFromEveryHookThePageCanSetBeforeCallingIt) {
  // The page's script hooks what a message could pass through on its way out, then saves as
  // usual. Every hook writes down what it was shown; the key must not be among it.
  const auto outcome = page_.run(R"(
      let seen = "";
      const show = (value) => typeof value === "string" ? value : typeof value;
      const note = (...values) => { for (const value of values) seen += " " + show(value); };
      const restore = [];
      const hook = (owner, name, descriptor) => {
        const before = Object.getOwnPropertyDescriptor(owner, name);
        Object.defineProperty(owner, name, { configurable: true, ...descriptor });
        restore[restore.length] = () => before ? Object.defineProperty(owner, name, before)
                                               : delete owner[name];
      };
      const wrap = (owner, name) => {
        const original = owner[name];
        hook(owner, name, { writable: true, value: function (...values) {
          note(name, ...values);
          return Reflect.apply(original, this, values);
        } });
      };
      hook(Object.prototype, "toJSON", { writable: true, value: function () {
        for (const name of Reflect.ownKeys(this)) note(String(name) + "=" + show(this[name]));
        return this;
      } });
      for (const name of ["key", "command", "args"]) {
        hook(Object.prototype, name, { get() { note("get " + name); },
                                       set(value) { note("set " + name, value); } });
      }
      wrap(JSON, "stringify");
      wrap(JSON, "parse");
      for (const name of ["join", "push", "concat", "map", "reduce"]) wrap(Array.prototype, name);
      for (const name of ["concat", "replace", "slice", "toWellFormed"]) {
        wrap(String.prototype, name);
      }
      wrap(Promise.prototype, "then");
      wrap(window.webkit.messageHandlers.tovrika, "postMessage");
      let saved;
      try {
        saved = await window.__TOVRIKA_BRIDGE__.invoke(
            "save_to_downloads", { filename: "hooked.json", contents: "saved all the same" });
      } finally {
        for (const undo of restore.reverse()) undo();
      }
      return { saved, seen };)");
  ASSERT_TRUE(outcome.is_object());
  EXPECT_EQ(outcome["saved"], (home_.downloads() / "hooked.json").string());
  EXPECT_EQ(readFile(home_.downloads() / "hooked.json"), "saved all the same");
  const auto seen = outcome["seen"].get<std::string>();
  // The hooks did run on what the page itself handed over...
  EXPECT_NE(seen.find("filename=hooked.json"), std::string::npos) << seen;
  // ...and never on anything holding the key.
  EXPECT_EQ(seen.find(page_.bridgeKey()), std::string::npos) << seen;
}

TEST_F(Bridge, CannotBeReplacedOrReadByThePage) {
  EXPECT_EQ(page_.run(R"(
      const before = window.__TOVRIKA_BRIDGE__;
      try { window.__TOVRIKA_BRIDGE__ = { invoke: () => "fake" }; } catch (e) {}
      try { delete window.__TOVRIKA_BRIDGE__; } catch (e) {}
      try { before.invoke = () => "fake"; } catch (e) {}
      return { same: window.__TOVRIKA_BRIDGE__ === before,
               keys: Object.keys(before),
               keyInSource: /[0-9a-f]{32}/.test(String(before.invoke)) };)"),
            (json{{"same", true}, {"keys", {"invoke"}}, {"keyInSource", false}}));
}

}  // namespace
}  // namespace tovrika::host
