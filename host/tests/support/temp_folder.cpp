/*
 * Makes a unique folder under the system temporary directory for each test and removes it with all
 * its contents at the end. The file helpers read and write raw bytes and list the names in a
 * folder in a fixed order.
 */
#include "support/temp_folder.h"

#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): mkdtemp is POSIX

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tovrika::host::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "tovrika-host-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so pattern then holds the path of the folder it
  // made.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Owner permissions are restored first, so a folder a test made unreadable can still be removed;
  // errors are ignored because this runs in a destructor.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, std::string_view contents) {
  std::ofstream out(file, std::ios::binary);
  out << contents;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Sorted because directory_iterator gives no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tovrika::host::testing
