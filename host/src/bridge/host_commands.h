#pragma once

#include <span>
#include <string>
#include <string_view>

#include "result.h"

namespace tovrika::host {

// A command the page may call: its name, the names of its arguments (all text, in the order
// run receives them) and what it does. The set is closed: hostCommands() is all there is.
struct HostCommand {
  std::string_view name;
  std::span<const std::string_view> textArguments;
  Result<std::string> (*run)(std::span<const std::string> arguments);
};

// save_to_downloads(filename, contents), and nothing else.
std::span<const HostCommand> hostCommands();

}  // namespace tovrika::host
