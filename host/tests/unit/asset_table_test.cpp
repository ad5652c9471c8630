/*
 * Checks the page files packed into the program. embeddedAssets supplies a table of entries with
 * path, content type, compressed bytes and original size; findAsset searches that table by path;
 * decompress turns one entry back into bytes or refuses it with a sentence. The tests compare the
 * table against the test page folder on disk, byte for byte.
 */
#include "assets/asset_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_folder.h"

namespace tovrika::host {
namespace {

// The test page folder beside this file is what tovrika_test_page_assets was packed from.
const std::filesystem::path kTestPage =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "page";

TEST(EmbeddedAssets, HoldEveryVisibleFileOfThePageSortedByPath) {
  std::vector<std::string> paths;
  for (const auto& asset : embeddedAssets()) paths.emplace_back(asset.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"/assets/add.wasm", "/assets/app.js",
                                             "/assets/first.js", "/assets/frame.js",
                                             "/assets/style.css", "/frame.html", "/index.html"}));
}

TEST(EmbeddedAssets, DecompressToTheFilesTheyWerePackedFrom) {
  for (const auto& asset : embeddedAssets()) {
    SCOPED_TRACE(asset.path);
    auto bytes = decompress(asset);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    // asset.path begins with '/', so substr(1) makes it relative; joining an absolute path with
    // operator/ would replace kTestPage instead of extending it.
    EXPECT_EQ(bytes.value(), testing::readFile(kTestPage / asset.path.substr(1)));
    // The packed form may be at most 15 bytes longer than the original, which bounds growth for
    // files that do not compress, such as the wasm.
    EXPECT_LT(asset.compressed.size(), asset.size + 16);
  }
}

TEST(FindAsset, FindsOnlyExactPaths) {
  const auto assets = embeddedAssets();
  ASSERT_NE(findAsset(assets, "/index.html"), nullptr);
  EXPECT_EQ(findAsset(assets, "/index.html")->contentType, "text/html");
  EXPECT_EQ(findAsset(assets, "/assets/add.wasm")->contentType, "application/wasm");
  // Each differs from a packed path by one detail: empty, a lone slash, no leading slash, a letter
  // short, a trailing slash, a folder, an unpacked dot file or an unknown name.
  for (const std::string_view path :
       {"", "/", "index.html", "/index.htm", "/index.html/", "/assets", "/.not-packed", "/zzz"}) {
    EXPECT_EQ(findAsset(assets, path), nullptr) << path;
  }
}

TEST(Decompress, RefusesADamagedAsset) {
  const auto* index = findAsset(embeddedAssets(), "/index.html");
  ASSERT_NE(index, nullptr);
  // Half the stream cannot yield index->size bytes; the second copy keeps the whole stream but
  // claims one byte more than it gives. Both must name the path in the same sentence.
  const EmbeddedAsset truncated{index->path, index->contentType,
                                index->compressed.substr(0, index->compressed.size() / 2),
                                index->size};
  const EmbeddedAsset wrongSize{index->path, index->contentType, index->compressed,
                                index->size + 1};
  for (const auto& damaged : {truncated, wrongSize}) {
    auto bytes = decompress(damaged);
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.error(), "The page file /index.html is damaged inside the program.");
  }
}

}  // namespace
}  // namespace tovrika::host
