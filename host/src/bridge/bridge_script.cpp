#include "bridge/bridge_script.h"

namespace tovrika::host {

namespace {

// @KEY@, @GLOBAL@ and @CHANNEL@ are filled in; the key is hexadecimal, the names are ours.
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
  const key = "@KEY@";
  // Text leaves as UTF-8, so a lone surrogate becomes U+FFFD instead of failing the message.
  const clean = (_, value) =>
    typeof value === "string" && toWellFormed ? apply(toWellFormed, value, []) : value;
  const invoke = (command, args) => {
    let message;
    try {
      message = stringify({ command, args, key }, clean);
    } catch (error) {
      return reject(new HostError("The arguments could not be sent to the host."));
    }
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

std::string bridgeScript(std::string_view key) {
  std::string script(kTemplate);
  replaceAll(script, "@CHANNEL@", kChannelName);
  replaceAll(script, "@GLOBAL@", kBridgeGlobal);
  replaceAll(script, "@KEY@", key);
  return script;
}

}  // namespace tovrika::host
