/*
 * Tests how the custom scheme answers the page's requests. assetPathOf turns an address into a
 * path within the asset table, and respondToPageRequest looks that path up in embeddedAssets,
 * answering with the file and its type or with a plain-text 404. A served file carries
 * kContentSecurityPolicy, whose directives are checked one by one at the end.
 */
#include "scheme/page_request.h"

#include <gtest/gtest.h>

#include "settings.h"

namespace tovrika::host {
namespace {

TEST(AssetPathOf, DropsQueryAndFragmentAndStaysOnThePagesOrigin) {
  struct Row {
    int line;
    std::string_view address;
    std::optional<std::string> path;
  };
  // An empty path means /index.html; query and fragment are dropped and percent escapes decoded. A
  // bad or NUL escape, another host, a port, or another scheme gives nothing. A decoded .. is left
  // in place, not resolved.
  const Row rows[] = {
      {__LINE__, "tovrika://app/index.html", "/index.html"},
      {__LINE__, "tovrika://app/", "/index.html"},
      {__LINE__, "tovrika://app", "/index.html"},
      {__LINE__, "tovrika://app/?fresh=1", "/index.html"},
      {__LINE__, "tovrika://app/#settings", "/index.html"},
      {__LINE__, "tovrika://app/assets/app.js?v=2#x", "/assets/app.js"},
      {__LINE__, "tovrika://app/assets/my%20file.css", "/assets/my file.css"},
      {__LINE__, "tovrika://app/%2e%2e/etc/passwd", "/../etc/passwd"},  // only ever a table key
      {__LINE__, "tovrika://app/a%zz", std::nullopt},
      {__LINE__, "tovrika://app/a%2", std::nullopt},
      {__LINE__, "tovrika://app/a%00b", std::nullopt},
      {__LINE__, "tovrika://application/index.html", std::nullopt},
      {__LINE__, "tovrika://app:80/index.html", std::nullopt},
      {__LINE__, "tovrika://other/index.html", std::nullopt},
      {__LINE__, "https://app/index.html", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    EXPECT_EQ(assetPathOf(row.address), row.path);
  }
}

// Returns the first header with that name, or "(none)" so that a missing header shows up readably
// in the failed comparison.
std::string header(const PageResponse& response, std::string_view name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return "(none)";
}

TEST(RespondToPageRequest, ServesTheAssetWithItsTypeAndThePolicy) {
  const auto response = respondToPageRequest("tovrika://app/assets/add.wasm?x", embeddedAssets());
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.contentType, "application/wasm");
  // A WebAssembly file begins with a NUL byte and "asm", so these four bytes show the body was
  // decompressed rather than sent packed.
  EXPECT_EQ(response.body.substr(0, 4), std::string("\0asm", 4));
  EXPECT_EQ(header(response, "Content-Type"), "application/wasm");
  EXPECT_EQ(header(response, "Content-Security-Policy"), kContentSecurityPolicy);
}

TEST(RespondToPageRequest, AnswersNotFoundForAnythingElse) {
  // A folder address is not an entry in the table, so like a dot file that is not packed, another
  // host, or a bad escape, it gets a 404.
  for (const std::string_view address :
       {"tovrika://app/missing.js", "tovrika://app/.not-packed", "tovrika://evil/index.html",
        "tovrika://app/assets/", "tovrika://app/a%zz"}) {
    SCOPED_TRACE(address);
    const auto response = respondToPageRequest(address, embeddedAssets());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "Not found");
    EXPECT_EQ(header(response, "Content-Type"), "text/plain");
  }
}

TEST(ContentSecurityPolicy, AllowsWebAssemblyButNoEvalAndNoOtherOrigin) {
  // One directive a row, as the page needs them.
  const std::string_view expected[] = {
      "default-src 'self'",
      "script-src 'self' 'wasm-unsafe-eval'",
      "style-src 'self' 'unsafe-inline'",
      "img-src 'self' data: blob:",
      "font-src 'self' data:",
      "connect-src 'self' ipc:",
  };
  std::vector<std::string> directives;
  // Splits on "; ": for the last directive find returns npos, substr(0, npos) takes the rest, and
  // rest becomes empty, which ends the loop.
  std::string_view rest = kContentSecurityPolicy;
  while (!rest.empty()) {
    const auto end = rest.find("; ");
    directives.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
  }
  EXPECT_EQ(directives, std::vector<std::string>(std::begin(expected), std::end(expected)));
}

}  // namespace
}  // namespace tovrika::host
