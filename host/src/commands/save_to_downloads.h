#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "result.h"

namespace tovrika::host {

inline constexpr std::string_view kNameNotValid = "The file name is not valid";

// The one host command: writes contents into the Downloads folder under the wanted name's last
// component, or under the first free numbered alternative, and answers with the full path.
// Never replaces a file.
Result<std::string> saveToDownloads(std::string_view filename, std::string_view contents);

// The same, into a given folder: the target is created exclusively, so a file that appears
// between looking and writing is not replaced either. When the name and its 999 numbered
// alternatives are all taken, it fails.
Result<std::string> saveNewFile(const std::filesystem::path& folder, std::string_view filename,
                                std::string_view contents);

}  // namespace tovrika::host
