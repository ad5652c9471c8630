#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "result.h"

namespace tovrika::host {

// The person's Downloads folder. On Linux it is the desktop's download folder (XDG), which is
// "Downloads" in the home folder unless the person chose another. It is not created here.
Result<std::filesystem::path> downloadsFolder();

// The download folder that a user-dirs.dirs file names (XDG_DOWNLOAD_DIR="$HOME/Downloads"),
// or nothing when it names none. Relative paths are ignored, as the desktop ignores them.
std::optional<std::filesystem::path> xdgDownloadFolder(std::string_view userDirsFile,
                                                       const std::filesystem::path& home);

}  // namespace tovrika::host
