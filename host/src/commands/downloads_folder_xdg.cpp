/*
 * Finds the person's Downloads folder. The home folder comes from HOME, or else from the password
 * database. The download entry comes from user-dirs.dirs under the XDG config folder.
 * xdgDownloadFolder only parses given text against a given home. downloadsFolder reads the file
 * and falls back to Downloads in the home folder.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "commands/downloads_folder.h"

namespace tovrika::host {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> environmentPath(const char* name) {
  const char* value = std::getenv(name);
  // An unset or empty variable counts as absent, so an empty HOME falls through to the password
  // entry.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> homeFolder() {
  if (auto home = environmentPath("HOME")) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r can return 0 with found still null when there is no entry, so both are checked, and
  // an empty home folder is refused too.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0') {
    return fs::path(found->pw_dir);
  }
  return std::nullopt;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  // A missing or unreadable file gives empty text, which names no folder and so leads to the
  // fallback.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::optional<fs::path> xdgDownloadFolder(std::string_view userDirsFile, const fs::path& home) {
  constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=\"";
  // Each usable line replaces the choice before it, so the last usable entry in the file wins.
  std::optional<fs::path> folder;
  std::istringstream lines{std::string(userDirsFile)};
  for (std::string line; std::getline(lines, line);) {
    std::string_view rest = line;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (!rest.starts_with(kKey)) continue;
    rest.remove_prefix(kKey.size());
    // The last quote on the line closes the value, so anything after it is dropped; a line with no
    // closing quote is skipped.
    const auto close = rest.rfind('"');
    if (close == std::string_view::npos) continue;
    rest = rest.substr(0, close);
    std::string value;  // shell quoting: a backslash keeps the next character as it is
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
      value += rest[i];
    }
    // Only three forms are taken. "$HOME/Dl" gives home / "Dl", since substr(6) drops "$HOME/". An
    // absolute path is taken as it is. Any other value, such as "Downloads", leaves the earlier
    // choice.
    if (value == "$HOME") {
      folder = home;
    } else if (value.starts_with("$HOME/")) {
      folder = home / value.substr(6);
    } else if (value.starts_with('/')) {
      folder = fs::path(value);
    }
  }
  return folder;
}

Result<fs::path> downloadsFolder() {
  const auto home = homeFolder();
  if (!home) return Failure{"Your home folder could not be found."};
  auto config = environmentPath("XDG_CONFIG_HOME").value_or(*home / ".config");
  if (config.is_relative()) config = *home / ".config";  // the XDG rule: relative is unset
  if (auto chosen = xdgDownloadFolder(readFile(config / "user-dirs.dirs"), *home)) {
    return *chosen;
  }
  return *home / "Downloads";
}

}  // namespace tovrika::host
