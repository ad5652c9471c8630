#include "bridge/messages.h"

#include <algorithm>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>

#include "navigation.h"

namespace tovrika::host {

namespace {

using nlohmann::json;

constexpr std::string_view kUnreadable = "The message to the host could not be read.";
constexpr std::string_view kNotOwnPage = "The message did not come from Tovrika's own page.";
constexpr std::string_view kNoCommand = "The message to the host names no command.";

std::string needsText(const HostCommand& command) {
  std::string names;
  for (std::size_t i = 0; i < command.textArguments.size(); ++i) {
    if (i > 0) names += i + 1 == command.textArguments.size() ? " and " : ", ";
    names += command.textArguments[i];
  }
  return "The command " + std::string(command.name) + " needs " + names + " as text.";
}

// Reads a message as the parser streams it past, in the order the bridge writes it: the key
// first, then the command's name, then the arguments. It stops the parser at the first thing
// that rules the message out, so a message without this run's key is refused at its first
// member however much follows, and nothing is nested deeper than kDeepestMessageNesting. The
// parser itself does not recurse, and nothing is built but the text arguments the
// command takes.
class MessageReader final : public nlohmann::json_sax<json> {
 public:
  MessageReader(std::string_view key, std::span<const HostCommand> commands)
      : key_(key), commands_(commands) {}

  bool null() override { return scalar(nullptr); }
  bool boolean(bool) override { return scalar(nullptr); }
  bool number_integer(number_integer_t) override { return scalar(nullptr); }
  bool number_unsigned(number_unsigned_t) override { return scalar(nullptr); }
  bool number_float(number_float_t, const string_t&) override { return scalar(nullptr); }
  bool binary(binary_t&) override { return scalar(nullptr); }
  bool string(string_t& value) override { return scalar(&value); }

  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    if (depth_ == 1) {
      ++members_;
      member_ = name;
      if (members_ == 1 && member_ != "key") return refuse(kNotOwnPage);
      if (members_ == 2 && member_ != "command") return refuse(kNoCommand);
    } else if (depth_ == 2 && inArguments_) {
      argument_ = name;
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return refuse(kUnreadable);
  }

  [[nodiscard]] Result<AcceptedCall> outcome() && {
    if (refusal_) return Failure{std::move(*refusal_)};
    if (!keyChecked_) return Failure{std::string(kNotOwnPage)};
    if (command_ == nullptr) return Failure{std::string(kNoCommand)};
    AcceptedCall call{command_, {}};
    for (auto& argument : arguments_) {
      if (!argument) return Failure{needsText(*command_)};
      call.arguments.push_back(std::move(*argument));
    }
    return call;
  }

 private:
  bool refuse(std::string_view why) {
    refusal_ = std::string(why);
    return false;
  }

  // A value that is not an object or array; text is given, anything else is nullptr.
  bool scalar(string_t* text) {
    if (depth_ == 0) return refuse(kUnreadable);
    if (depth_ == 1) return member(text, false);
    if (depth_ == 2 && inArguments_) argument(text);
    return true;
  }

  bool open(bool object) {
    if (depth_ == 0 && !object) return refuse(kUnreadable);
    if (depth_ == 1 && !member(nullptr, object)) return false;
    if (depth_ == 2 && inArguments_) argument(nullptr);
    if (++depth_ > kDeepestMessageNesting) {
      return refuse("The message to the host is nested too deeply.");
    }
    return true;
  }

  bool close() {
    if (--depth_ == 1) inArguments_ = false;
    return true;
  }

  // The value of a member of the message itself; objectValue when it opens an object.
  bool member(string_t* text, bool objectValue) {
    if (members_ == 1) {
      if (text == nullptr || *text != key_) return refuse(kNotOwnPage);
      keyChecked_ = true;
    } else if (members_ == 2) {
      if (text == nullptr) return refuse(kNoCommand);
      const auto found = std::find_if(commands_.begin(), commands_.end(),
                                      [&](const HostCommand& c) { return c.name == *text; });
      if (found == commands_.end()) {
        return refuse("The host has no command named \"" + *text + "\".");
      }
      command_ = &*found;
      arguments_.assign(command_->textArguments.size(), std::nullopt);
    } else if (member_ == "args" && command_ != nullptr) {
      // A repeated member counts as JSON.parse would count it: the last one holds.
      arguments_.assign(command_->textArguments.size(), std::nullopt);
      inArguments_ = objectValue;
    }
    return true;
  }

  // The value of one argument: kept when it is text and the command takes it.
  void argument(string_t* text) {
    const auto& names = command_->textArguments;
    const auto at = std::find(names.begin(), names.end(), argument_);
    if (at == names.end()) return;
    auto& slot = arguments_[static_cast<std::size_t>(at - names.begin())];
    if (text != nullptr) {
      slot = std::move(*text);
    } else {
      slot.reset();
    }
  }

  std::string_view key_;
  std::span<const HostCommand> commands_;
  std::size_t depth_ = 0;
  std::size_t members_ = 0;  // of the message itself, so far
  std::string member_;
  std::string argument_;
  bool inArguments_ = false;
  bool keyChecked_ = false;
  const HostCommand* command_ = nullptr;
  std::vector<std::optional<std::string>> arguments_;
  std::optional<std::string> refusal_;
};

}  // namespace

Result<AcceptedCall> acceptMessage(std::string_view message, std::string_view key,
                                   std::string_view pageAddress,
                                   std::span<const HostCommand> commands) {
  if (!isOwnPageAddress(pageAddress)) {
    return Failure{"Only Tovrika's own page may call the host."};
  }
  if (message.size() > kLargestMessage) {
    return Failure{"The message to the host is larger than 64 MB."};
  }
  try {
    MessageReader reader(key, commands);
    json::sax_parse(message.begin(), message.end(), &reader);
    return std::move(reader).outcome();
  } catch (const std::bad_alloc&) {
    return Failure{"There is not enough memory to read the message to the host."};
  }
}

std::string replyMessage(const Result<std::string>& outcome) {
  const json reply = outcome.ok() ? json{{"ok", true}, {"value", outcome.value()}}
                                  : json{{"ok", false}, {"error", outcome.error()}};
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace tovrika::host
