/*
 * Tests saveNewFile, which writes contents into a given folder under a name not already taken
 * there, and saveToDownloads, which looks up the download folder itself and writes into it. A
 * taken name gets " (n)" before its extension, counting up to 999 copies. Folder parts of a name
 * are dropped. A name with no last component, or with an escape byte in it, is refused. A link at
 * the name counts as taken. Failures answer with text: a fixed message for a bad name, and the
 * system's own words when the folder is missing or is not a folder.
 */
#include "commands/save_to_downloads.h"

#include <gtest/gtest.h>

#include "support/home_folder.h"
#include "support/temp_folder.h"

namespace tovrika::host {
namespace {

namespace fs = std::filesystem;
using testing::namesIn;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

// Reports a failed save as a non-fatal expectation that shows the error text. It returns an empty
// string then, instead of calling value() on a failed result, so the caller's EXPECT_EQ shows a
// plain mismatch.
std::string savedIn(const fs::path& folder, std::string_view name, std::string_view contents) {
  auto saved = saveNewFile(folder, name, contents);
  EXPECT_TRUE(saved.ok()) << saved.error();
  return saved.ok() ? saved.value() : std::string();
}

// Three saves of one name: the first takes it as given, and the next two get (1) and (2) before
// ".json". Reading each file back proves no save overwrote an earlier one.
TEST(SaveNewFile, NumbersEachFurtherCopyAndKeepsEveryOne) {
  TempFolder folder;
  EXPECT_EQ(savedIn(folder.path(), "tovrika-plan.json", "first"),
            (folder.path() / "tovrika-plan.json").string());
  EXPECT_EQ(savedIn(folder.path(), "tovrika-plan.json", "second"),
            (folder.path() / "tovrika-plan (1).json").string());
  EXPECT_EQ(savedIn(folder.path(), "tovrika-plan.json", "third"),
            (folder.path() / "tovrika-plan (2).json").string());
  EXPECT_EQ(readFile(folder.path() / "tovrika-plan.json"), "first");
  EXPECT_EQ(readFile(folder.path() / "tovrika-plan (1).json"), "second");
  EXPECT_EQ(readFile(folder.path() / "tovrika-plan (2).json"), "third");
}

// "../../x.json" keeps only its last component, so the file lands in the folder itself, and the
// folder then holds that one file.
TEST(SaveNewFile, DropsFolderPartsOfTheName) {
  TempFolder folder;
  EXPECT_EQ(savedIn(folder.path(), "../../x.json", "{}"), (folder.path() / "x.json").string());
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"x.json"});
}

// With no extension the number goes at the very end: a taken "report" becomes "report (1)", and
// the existing file keeps its contents.
TEST(SaveNewFile, NumbersANameWithoutExtension) {
  TempFolder folder;
  writeFile(folder.path() / "report", "kept");
  EXPECT_EQ(savedIn(folder.path(), "report", "new"), (folder.path() / "report (1)").string());
  EXPECT_EQ(readFile(folder.path() / "report"), "kept");
}

TEST(SaveNewFile, RefusesANameWithNoLastComponentAndWritesNothing) {
  TempFolder folder;
  // Each name either reduces to no file name (empty, dot, dot-dot, a bare slash, a path ending in
  // dot-dot) or carries an escape byte. All of them fail with the same text, and the folder stays
  // empty.
  for (const std::string_view name : {"..", "", ".", "/", "a/..", "plan\x1b[2J.json"}) {
    auto saved = saveNewFile(folder.path(), name, "x");
    ASSERT_FALSE(saved.ok()) << name;
    EXPECT_EQ(saved.error(), "The file name is not valid");
  }
  EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(SaveNewFile, NeverFollowsALinkThatHoldsTheName) {
  // A dangling link is "something at that path": writing through it would create a file
  // elsewhere under the person's nose.
  TempFolder folder;
  // The link's target is never created, so the link dangles; the save must still treat the name as
  // taken and pick "plan (1).json".
  const auto elsewhere = folder.path() / "elsewhere.json";
  fs::create_symlink(elsewhere, folder.path() / "plan.json");
  EXPECT_EQ(savedIn(folder.path(), "plan.json", "x"), (folder.path() / "plan (1).json").string());
  // Had the save written through the link, this file would now exist.
  EXPECT_FALSE(fs::exists(elsewhere));
}

// The name and every copy from (1) to (999) are taken. The save then fails with a message naming
// the file and the count, and changes nothing: the folder still holds exactly 1000 entries.
TEST(SaveNewFile, FailsWhenTheNameAndAllNumberedCopiesAreTaken) {
  TempFolder folder;
  writeFile(folder.path() / "notes.txt", "original");
  for (int n = 1; n <= 999; ++n) {
    writeFile(folder.path() / ("notes (" + std::to_string(n) + ").txt"), "copy");
  }
  auto saved = saveNewFile(folder.path(), "notes.txt", "new");
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error(),
            "The Downloads folder already holds notes.txt and 999 numbered copies of it.");
  EXPECT_EQ(readFile(folder.path() / "notes.txt"), "original");
  EXPECT_EQ(readFile(folder.path() / "notes (999).txt"), "copy");
  EXPECT_EQ(namesIn(folder.path()).size(), 1000U);
}

// A missing folder is not created, and a plain file in its place is not replaced. In each case the
// error is the system's own message, passed through as is.
TEST(SaveNewFile, GivesTheSystemsWordsWhenTheFolderIsNotThere) {
  TempFolder folder;
  auto missing = saveNewFile(folder.path() / "Downloads", "plan.json", "x");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), "No such file or directory");
  EXPECT_FALSE(fs::exists(folder.path() / "Downloads"));  // the folder is not made

  writeFile(folder.path() / "Downloads", "a file where the folder should be");
  auto notAFolder = saveNewFile(folder.path() / "Downloads", "plan.json", "x");
  ASSERT_FALSE(notAFolder.ok());
  EXPECT_EQ(notAFolder.error(), "Not a directory");
}

TEST(SaveNewFile, AnswersWithAReadablePathWhenTheFolderNameIsNotUtf8) {
  TempFolder folder;
  // The folder name ends in a byte that is not valid UTF-8. The answered path shows that byte
  // replaced so it can be displayed, while the write goes to the real folder under its unchanged
  // name.
  const auto odd = folder.path() / "Dateien-\xe4";
  fs::create_directory(odd);
  EXPECT_EQ(savedIn(odd, "plan.json", "x"),
            folder.path().string() + "/Dateien-\xef\xbf\xbd/plan.json");
  EXPECT_EQ(readFile(odd / "plan.json"), "x");
}

TEST(SaveNewFile, WritesTheContentsByteForByte) {
  TempFolder folder;
  // Contents with leading non-ASCII bytes, carriage returns and multibyte text must read back
  // identical, so nothing converts the text on its way to disk.
  const std::string contents =
      "\xef\xbb\xbf"
      "Name,Week\r\n\"Walk \xe2\x9c\x93\",2026-03-02\r\n";
  savedIn(folder.path(), "tovrika-check-ins.csv", contents);
  EXPECT_EQ(readFile(folder.path() / "tovrika-check-ins.csv"), contents);
}

// saveToDownloads finds the folder itself, from the environment.
class SaveToDownloads : public ::testing::Test {
 protected:
  // Each test constructs its own HomeFolder, and the expected paths below are built from its path.
  testing::HomeFolder home_;
};

TEST_F(SaveToDownloads, WritesIntoDownloadsInTheHomeFolder) {
  auto saved = saveToDownloads("tovrika-plan.json", "{}");
  ASSERT_TRUE(saved.ok()) << saved.error();
  EXPECT_EQ(saved.value(), (home_.path() / "Downloads" / "tovrika-plan.json").string());
}

// A user-dirs.dirs entry for the download folder under $HOME wins over the default Downloads, and
// the desktop line beside it is not picked.
TEST_F(SaveToDownloads, WritesIntoTheDownloadFolderThePersonChose) {
  fs::create_directories(home_.path() / ".config");
  fs::create_directory(home_.path() / "Telechargements");
  writeFile(home_.path() / ".config" / "user-dirs.dirs",
            "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"$HOME/Telechargements\"\n");
  auto saved = saveToDownloads("plan.json", "{}");
  ASSERT_TRUE(saved.ok()) << saved.error();
  EXPECT_EQ(saved.value(), (home_.path() / "Telechargements" / "plan.json").string());
}

// With the default Downloads folder removed, the save fails with the system's text instead of
// creating the folder again.
TEST_F(SaveToDownloads, FailsWithoutMakingAMissingDownloadsFolder) {
  fs::remove(home_.downloads());
  auto saved = saveToDownloads("plan.json", "{}");
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error(), "No such file or directory");
  EXPECT_FALSE(fs::exists(home_.path() / "Downloads"));
}

// The invalid name is reported even with HOME unset, so the name check comes before any folder
// lookup that could fail.
TEST_F(SaveToDownloads, ChecksTheNameBeforeLookingForTheFolder) {
  unsetenv("HOME");  // the account record still knows a home; the name fails first all the same
  auto saved = saveToDownloads("..", "{}");
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error(), "The file name is not valid");
}

}  // namespace
}  // namespace tovrika::host
