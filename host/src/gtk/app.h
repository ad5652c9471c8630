#pragma once

#include <span>

#include "assets/asset_table.h"

namespace tovrika::host {

// The whole program: settings, the one window with the embedded page, the event loop until
// the window closes. Returns the exit status; when starting fails it says "Tovrika could not
// start: ..." on standard error and returns 1.
//
// Options: --automation lets a WebDriver session (WebKitWebDriver) drive the window, and runs
// apart from any other copy of the program; --version prints the name and version.
int runDesktopApp(int argc, char** argv, std::span<const EmbeddedAsset> assets);

}  // namespace tovrika::host
