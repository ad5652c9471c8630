// The real window and web view, serving the test page from inside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "settings.h"
#include "support/home_folder.h"
#include "support/page_driver.h"

namespace tovrika::host {
namespace {

using nlohmann::json;
using testing::HomeFolder;
using testing::PageWindow;

// Each test gets its own HomeFolder and opens PageWindow on its path.
class MainWindow : public ::testing::Test {
 protected:
  HomeFolder home_;
};

TEST_F(MainWindow, OpensAsMainAtItsSizeWithItsTitle) {
  PageWindow page(home_.path());
  // The window carries the page's own title once the page has one.
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(page.window())), "Tovrika test page");
  EXPECT_STREQ(gtk_widget_get_name(page.window()), "main");
  EXPECT_TRUE(gtk_window_get_resizable(GTK_WINDOW(page.window())));
  EXPECT_TRUE(gtk_window_get_decorated(GTK_WINDOW(page.window())));
  // The page's viewport is 1280 by 860 when the window opens.
  EXPECT_EQ(page.run("return [innerWidth, innerHeight];"), json({1280, 860}));
}

TEST_F(MainWindow, CannotBeMadeSmallerThanItsSmallestSize) {
  PageWindow page(home_.path());
  // A request for 200 by 300 is held at the smallest size, 380 by 600, once the resize has had
  // time to take effect.
  gtk_window_resize(GTK_WINDOW(page.window()), 200, 300);
  testing::spinFor(std::chrono::milliseconds(300));
  EXPECT_EQ(page.run("return [innerWidth, innerHeight];"), json({380, 600}));
}

TEST_F(MainWindow, ServesThePageFromItsOwnSecureOrigin) {
  PageWindow page(home_.path());
  EXPECT_EQ(page.run(R"(return {
      address: location.href,
      origin: location.origin,
      secure: isSecureContext,
      title: document.title,
      moduleText: window.moduleText,
      colour: getComputedStyle(document.getElementById("root")).color,
      mark: getComputedStyle(document.getElementById("root"), "::after").content,
    };)"),
            (json{{"address", "tovrika://app/index.html"},
                  {"origin", "tovrika://app"},
                  {"secure", true},
                  {"title", "Tovrika test page"},
                  {"moduleText", "Ünïcödé ✓ — plan"},
                  {"colour", "rgb(1, 2, 3)"},
                  {"mark", "\"✓\""}}));
}

// The test page's inline script must not run, and eval must throw EvalError. Fetching and
// instantiating a WebAssembly module still works, and its add export returns 2 + 3 = 5.
TEST_F(MainWindow, AppliesThePolicyButLetsWebAssemblyCompile) {
  PageWindow page(home_.path());
  EXPECT_EQ(page.run(R"(
      let evalRefused = false;
      try { eval("1"); } catch (error) { evalRefused = error instanceof EvalError; }
      const wasm = await WebAssembly.instantiateStreaming(fetch("/assets/add.wasm"));
      return { inline: window.inlineScriptRan ?? false, evalRefused,
               sum: wasm.instance.exports.add(2, 3) };)"),
            (json{{"inline", false}, {"evalRefused", true}, {"sum", 5}}));
}

TEST_F(MainWindow, AnswersUnknownPathsWithNotFoundAndIgnoresQueries) {
  PageWindow page(home_.path());
  EXPECT_EQ(page.run(R"(
      const missing = await fetch("/missing.js");
      const hidden = await fetch("/.not-packed");
      const script = await fetch("/assets/app.js?v=2#top");
      return [missing.status, hidden.status, script.status,
              script.headers.get("content-type")];)"),
            json({404, 404, 200, "text/javascript"}));
}

TEST_F(MainWindow, StaysOnItsPageWhenTheScriptTriesToLeave) {
  PageWindow page(home_.path());
  // Another host on the same scheme is a navigation WebKit itself would allow.
  EXPECT_TRUE(
      page.run(R"(location.href = "tovrika://elsewhere/index.html"; return null;)").is_null());
  testing::spinFor(std::chrono::milliseconds(300));
  EXPECT_STREQ(webkit_web_view_get_uri(page.view()), "tovrika://app/index.html");
  // window.open is refused and returns null, even for the page's own address.
  EXPECT_EQ(page.run("return window.open('tovrika://app/index.html') === null;"), true);
}

TEST_F(MainWindow, FailsARequestThatFailsInsideTheProgramAndGoesOn) {
  // A file that claims more bytes than can ever be held: making room for it throws inside the
  // scheme's handler, which WebKit called.
  std::vector<EmbeddedAsset> assets(embeddedAssets().begin(), embeddedAssets().end());
  // The added entry has no packed bytes, and its unpacked size is the largest size_t.
  assets.push_back(
      {"/broken.bin", "application/octet-stream", "", std::numeric_limits<std::size_t>::max()});
  // The table is sorted by path again, the order in which the packing tool writes it.
  std::sort(assets.begin(), assets.end(),
            [](const EmbeddedAsset& a, const EmbeddedAsset& b) { return a.path < b.path; });
  PageWindow page(home_.path(), assets);
  // The failing request rejects in the page as a TypeError. A request made after it still gets
  // 200, so the failure did not stop the handler from serving.
  EXPECT_EQ(page.run(R"(
      let broken = "answered";
      try { await fetch("/broken.bin"); } catch (error) { broken = error.name; }
      const script = await fetch("/assets/app.js");
      return [broken, script.status];)"),
            json({"TypeError", 200}));
}

}  // namespace
}  // namespace tovrika::host
