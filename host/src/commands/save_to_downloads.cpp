/*
 * Writes a file into a folder without ever replacing one. The wanted name is cut to its last
 * component, then tried as it is and with the numbers (1) to (999) until an exclusive create
 * succeeds. saveToDownloads checks the name before looking up the Downloads folder, then hands on
 * to saveNewFile. writeAll writes and closes the new descriptor, removing the file when either
 * step fails.
 */
#include "commands/save_to_downloads.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "commands/downloads_folder.h"
#include "commands/file_names.h"
#include "commands/text.h"

namespace tovrika::host {

namespace fs = std::filesystem;

namespace {

constexpr int kMostNumberedNames = 999;

std::string systemError(int code) {
  return std::error_code(code, std::generic_category()).message();
}

// Writes everything to a file we just created; on failure the half-written file is ours, so it
// goes rather than being left as a damaged copy of the plan.
std::optional<Failure> writeAll(int fd, const fs::path& target, std::string_view contents) {
  while (!contents.empty()) {
    const auto written = ::write(fd, contents.data(), contents.size());
    // An interrupted write is tried again with the same remainder; a short write moves on past
    // only what went.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      // errno is kept first, because close and unlink may change it.
      const int code = errno;
      ::close(fd);
      ::unlink(target.c_str());
      return Failure{systemError(code)};
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::close(fd) != 0) {
    const int code = errno;
    ::unlink(target.c_str());
    return Failure{systemError(code)};
  }
  return std::nullopt;
}

}  // namespace

Result<std::string> saveNewFile(const fs::path& folder, std::string_view filename,
                                std::string_view contents) {
  const auto name = lastComponent(filename);
  if (!name) return Failure{std::string(kNameNotValid)};
  for (int n = 0; n <= kMostNumberedNames; ++n) {
    const auto target = folder / (n == 0 ? *name : numberedName(*name, n));
    // O_EXCL fails with EEXIST when the name is taken, even by a file made a moment ago; the umask
    // still trims 0666.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // A taken name moves on to the next number; any other failure ends the attempt at once.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return Failure{systemError(errno)};
    if (auto failed = writeAll(fd, target, contents)) return *failed;
    // The answer is the full path as UTF-8 text.
    return readableText(target.native());
  }
  return Failure{"The Downloads folder already holds " + *name + " and " +
                 std::to_string(kMostNumberedNames) + " numbered copies of it."};
}

Result<std::string> saveToDownloads(std::string_view filename, std::string_view contents) {
  // A bad name is refused before the home and Downloads folders are looked up at all.
  if (!lastComponent(filename)) return Failure{std::string(kNameNotValid)};
  auto folder = downloadsFolder();
  if (!folder.ok()) return Failure{folder.error()};
  return saveNewFile(folder.value(), filename, contents);
}

}  // namespace tovrika::host
