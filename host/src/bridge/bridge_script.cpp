#include "bridge/bridge_script.h"

#include <nlohmann/json.hpp>

namespace tovrika::host {

namespace {

// @OPENING@, @GLOBAL@ and @CHANNEL@ are filled in; the names are ours.
//
// Everything the bridge calls is taken before the page's own script runs, so replacing JSON,
// Reflect, String.prototype or the channel later changes nothing here. The key goes further: it
// is never put in an object or handed to any function, where a getter, a toJSON on
// Object.prototype or a replaced method would see it. It lives only in the opening of the
// message, JSON text made by the host, and is joined to the arguments' JSON by + on plain
// strings, which runs none of the page's code. The page's own hooks see only what it passed in.
constexpr std::string_view kTemplate = R"js((() => {
  "use strict";
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers["@CHANNEL@"];
  if (!channel || window.top !== window) return;
  const post = channel.postMessage.bind(channel);
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const apply = Reflect.apply;
  const toWellFormed = String.prototype.toWellFormed;
  const reject = Promise.reject.bind(Promise);
  const HostError = Error;
  const opening = @OPENING@;
  // Text leaves as UTF-8, so a lone surrogate becomes U+FFFD instead of failing the message.
  const clean = (_, value) =>
    typeof value === "string" && toWellFormed ? apply(toWellFormed, value, []) : value;
  const invoke = (command, args) => {
    let commandText;
    let argsText;
    try {
      commandText = stringify(command, clean);
      argsText = stringify(args, clean);
    } catch (error) {
      return reject(new HostError("The arguments could not be sent to the host."));
    }
    const message =
      opening +
      (commandText === undefined ? "null" : commandText) +
      ',"args":' +
      (argsText === undefined ? "null" : argsText) +
      "}";
    return post(message).then((reply) => {
      const answer = parse(reply);
      if (answer.ok) return answer.value;
      throw new HostError(answer.error);
    });
  };
  Object.defineProperty(window, "@GLOBAL@", {
    value: Object.freeze({ invoke }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();
)js";

void replaceAll(std::string& text, std::string_view mark, std::string_view with) {
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
    text.replace(at, mark.size(), with);
  }
}

}  // namespace

std::string messageOpening(std::string_view key) {
  return R"({"key":)" + nlohmann::json(key).dump() + R"(,"command":)";
}

std::string bridgeScript(std::string_view key) {
  std::string script(kTemplate);
  replaceAll(script, "@CHANNEL@", kChannelName);
  replaceAll(script, "@GLOBAL@", kBridgeGlobal);
  // A JSON string is also a JavaScript string literal.
  replaceAll(script, "@OPENING@", nlohmann::json(messageOpening(key)).dump());
  return script;
}

}  // namespace tovrika::host
