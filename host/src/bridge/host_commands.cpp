/*
 * Defines the closed table of commands that the page may ask the host to run.
 */
#include "bridge/host_commands.h"

#include <array>

#include "commands/save_to_downloads.h"

namespace tovrika::host {

namespace {

constexpr std::array<std::string_view, 2> kSaveArguments{"filename", "contents"};

Result<std::string> runSaveToDownloads(std::span<const std::string> arguments) {
  // The arguments arrive in kSaveArguments order, so index 0 is the filename and index 1 the
  // contents.
  return saveToDownloads(arguments[0], arguments[1]);
}

constexpr std::array<HostCommand, 1> kCommands{{
    {"save_to_downloads", kSaveArguments, runSaveToDownloads},
}};

}  // namespace

std::span<const HostCommand> hostCommands() {
  return kCommands;
}

}  // namespace tovrika::host
