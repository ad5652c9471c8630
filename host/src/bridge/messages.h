#pragma once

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

// Checks one message from the bridge, {"command": ..., "args": {...}, "key": ...} as JSON text,
// sent while the web view showed pageAddress. It is accepted only from the program's own page,
// with this run's key, for a known command whose arguments are all present as text; anything
// else is refused with a sentence, and the command does not run.
Result<AcceptedCall> acceptMessage(std::string_view message, std::string_view key,
                                   std::string_view pageAddress,
                                   std::span<const HostCommand> commands);

// The bridge's answer as JSON text: {"ok": true, "value": ...} or {"ok": false, "error": ...}.
std::string replyMessage(const Result<std::string>& outcome);

}  // namespace tovrika::host
