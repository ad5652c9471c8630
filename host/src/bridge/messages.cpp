#include "bridge/messages.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "navigation.h"

namespace tovrika::host {

namespace {

using nlohmann::json;

std::string needsText(const HostCommand& command) {
  std::string names;
  for (std::size_t i = 0; i < command.textArguments.size(); ++i) {
    if (i > 0) names += i + 1 == command.textArguments.size() ? " and " : ", ";
    names += command.textArguments[i];
  }
  return "The command " + std::string(command.name) + " needs " + names + " as text.";
}

}  // namespace

Result<AcceptedCall> acceptMessage(std::string_view message, std::string_view key,
                                   std::string_view pageAddress,
                                   std::span<const HostCommand> commands) {
  if (!isOwnPageAddress(pageAddress)) {
    return Failure{"Only Tovrika's own page may call the host."};
  }
  const auto parsed = json::parse(message, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return Failure{"The message to the host could not be read."};
  const auto sentKey = parsed.find("key");
  if (sentKey == parsed.end() || !sentKey->is_string() ||
      sentKey->get_ref<const std::string&>() != key) {
    return Failure{"The message did not come from Tovrika's own page."};
  }
  const auto name = parsed.find("command");
  if (name == parsed.end() || !name->is_string()) {
    return Failure{"The message to the host names no command."};
  }
  const auto& commandName = name->get_ref<const std::string&>();
  const auto command = std::find_if(commands.begin(), commands.end(),
                                    [&](const HostCommand& c) { return c.name == commandName; });
  if (command == commands.end()) {
    return Failure{"The host has no command named \"" + commandName + "\"."};
  }

  AcceptedCall call{&*command, {}};
  const auto args = parsed.find("args");
  for (const auto argument : command->textArguments) {
    if (args == parsed.end() || !args->is_object()) return Failure{needsText(*command)};
    const auto value = args->find(argument);
    if (value == args->end() || !value->is_string()) return Failure{needsText(*command)};
    call.arguments.push_back(value->get<std::string>());
  }
  return call;
}

std::string replyMessage(const Result<std::string>& outcome) {
  const json reply = outcome.ok() ? json{{"ok", true}, {"value", outcome.value()}}
                                  : json{{"ok", false}, {"error", outcome.error()}};
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace tovrika::host
