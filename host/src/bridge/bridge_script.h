#pragma once

#include <string>
#include <string_view>

namespace tovrika::host {

// The page finds the host at window.__TOVRIKA_BRIDGE__ and calls
// __TOVRIKA_BRIDGE__.invoke(command, args): a promise of the command's answer, rejected with an
// Error whose message is the host's error text. Its presence tells the page that it runs in the
// desktop program.
inline constexpr std::string_view kBridgeGlobal = "__TOVRIKA_BRIDGE__";

// The script-message channel the bridge posts to (window.webkit.messageHandlers.<name>).
inline constexpr std::string_view kChannelName = "tovrika";

// The script placed in the top frame before the page's own script runs. The key lives only in
// its closure, and it keeps its own references to what it calls, so the page's script can
// neither read the key nor catch it by replacing JSON, Function.prototype or the channel, nor
// by hooking what serialises its arguments (toJSON, getters, Array.prototype).
std::string bridgeScript(std::string_view key);

// Every message the bridge sends is {"key":<key>,"command":<name>,"args":<arguments>} as JSON
// text, in that order: this is its opening, up to the command's name.
std::string messageOpening(std::string_view key);

}  // namespace tovrika::host
