/*
 * Tests xdgDownloadFolder, which reads the text of a user-dirs file together with a home folder
 * and returns the download folder it names, if any.
 */
#include "commands/downloads_folder.h"

#include <gtest/gtest.h>

namespace tovrika::host {
namespace {

TEST(XdgDownloadFolder, ReadsTheDownloadEntryOfUserDirs) {
  struct Row {
    int line;
    std::string_view file;
    std::optional<std::filesystem::path> folder;
  };
  // $HOME at the start is replaced by the given home; an absolute quoted path is kept, escaped
  // quotes inside are unescaped, and leading spaces are allowed. A relative path, a commented-out
  // line, an unquoted value or an empty file gives no folder.
  const Row rows[] = {
      {__LINE__, "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", "/home/ana/Downloads"},
      {__LINE__,
       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_DOWNLOAD_DIR=\"$HOME/T\xc3\xa9l\xc3\xa9\x63hargements\"\n",
       "/home/ana/T\xc3\xa9l\xc3\xa9\x63hargements"},
      {__LINE__, "  XDG_DOWNLOAD_DIR=\"/data/incoming\"", "/data/incoming"},
      {__LINE__, R"(XDG_DOWNLOAD_DIR="$HOME/My \"Files\"")", R"(/home/ana/My "Files")"},
      {__LINE__, "XDG_DOWNLOAD_DIR=\"$HOME\"", "/home/ana"},
      {__LINE__, "XDG_DOWNLOAD_DIR=\"Downloads\"", std::nullopt},  // relative: ignored
      {__LINE__, "#XDG_DOWNLOAD_DIR=\"/x\"", std::nullopt},
      {__LINE__, "XDG_DOWNLOAD_DIR=/x", std::nullopt},
      {__LINE__, "", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    EXPECT_EQ(xdgDownloadFolder(row.file, "/home/ana"), row.folder);
  }
}

}  // namespace
}  // namespace tovrika::host
