#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace tovrika::host::testing {

// A made-up home folder with an empty Downloads folder, set as HOME (and the XDG folders
// inside it) for as long as it lives, so nothing reaches the real person's files.
class HomeFolder {
 public:
  HomeFolder() {
    for (const auto& [name, folder] :
         {std::pair{"HOME", path()}, std::pair{"XDG_CONFIG_HOME", path() / ".config"},
          std::pair{"XDG_DATA_HOME", path() / ".local/share"},
          std::pair{"XDG_CACHE_HOME", path() / ".cache"}}) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
      setenv(name, folder.c_str(), 1);
    }
    std::filesystem::create_directory(downloads());
  }
  ~HomeFolder() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }
  HomeFolder(const HomeFolder&) = delete;
  HomeFolder& operator=(const HomeFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return folder_.path(); }
  [[nodiscard]] std::filesystem::path downloads() const { return path() / "Downloads"; }

 private:
  TempFolder folder_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace tovrika::host::testing
