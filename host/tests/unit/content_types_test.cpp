/*
 * Tests contentTypeFor, which maps a page file's name to the Content-Type it is served with,
 * judging by its extension.
 */
#include "assets/content_types.h"

#include <gtest/gtest.h>

namespace tovrika::host {
namespace {

TEST(ContentTypeFor, NamesTheUsualTypeOfEachPageFile) {
  struct Row {
    int line;
    std::string_view name;
    std::string_view type;
  };
  // The rows show that the extension is matched regardless of case, as with /ICON.PNG; that a dot
  // inside a folder name, as in /v1.2/README, is not an extension; and that no extension, or an
  // unknown one, gives application/octet-stream.
  const Row rows[] = {
      {__LINE__, "/index.html", "text/html"},
      {__LINE__, "/assets/index-4f2a.js", "text/javascript"},
      {__LINE__, "/assets/index-4f2a.css", "text/css"},
      {__LINE__, "/assets/core-91be.wasm", "application/wasm"},
      {__LINE__, "/manifest.webmanifest", "application/manifest+json"},
      {__LINE__, "/favicon.svg", "image/svg+xml"},
      {__LINE__, "/icons/icon-512.png", "image/png"},
      {__LINE__, "/assets/figtree-latin-wght-normal.woff2", "font/woff2"},
      {__LINE__, "/ICON.PNG", "image/png"},
      {__LINE__, "/LICENSE", "application/octet-stream"},
      {__LINE__, "/v1.2/README", "application/octet-stream"},
      {__LINE__, "/data.bin", "application/octet-stream"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    EXPECT_EQ(contentTypeFor(row.name), row.type);
  }
}

}  // namespace
}  // namespace tovrika::host
