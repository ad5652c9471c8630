#pragma once

#include <string>

namespace tovrika::host {

// A fresh key for this run: 32 hexadecimal digits from the system's random source. Only the
// bridge script placed in the page knows it, so only the page's own script can send commands.
std::string newBridgeKey();

}  // namespace tovrika::host
