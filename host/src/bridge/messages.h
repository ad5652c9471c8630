#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/host_commands.h"
#include "result.h"

namespace tovrika::host {

// A command message that passed every check, with its text arguments in the command's order.
struct AcceptedCall {
  const HostCommand* command = nullptr;
  std::vector<std::string> arguments;

  [[nodiscard]] Result<std::string> run() const { return command->run(arguments); }
};

// The largest message the host reads, and the deepest nesting of objects and arrays in it.
// The one command carries a file of the plan, far smaller than either allows.
inline constexpr std::size_t kLargestMessage = std::size_t{64} * 1024 * 1024;
inline constexpr std::size_t kDeepestMessageNesting = 256;

// Checks one message from the bridge, {"key": ..., "command": ..., "args": {...}} as JSON text
// in that order, sent while the web view showed pageAddress. It is accepted only from the
// program's own page, with this run's key, for a known command whose arguments are all present
// as text; anything else is refused with a sentence, and the command does not run. The cheap
// checks come first: the page, the size, then the key and the command's name as the text is
// read, before anything of the arguments is kept.
Result<AcceptedCall> acceptMessage(std::string_view message, std::string_view key,
                                   std::string_view pageAddress,
                                   std::span<const HostCommand> commands);

// The bridge's answer as JSON text: {"ok": true, "value": ...} or {"ok": false, "error": ...}.
std::string replyMessage(const Result<std::string>& outcome);

}  // namespace tovrika::host
