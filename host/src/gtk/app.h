#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <span>
#include <string>

#include "assets/asset_table.h"
#include "settings.h"

namespace tovrika::host {

// How a program built on this host differs from the plain desktop program.
struct ProgramOptions {
  std::string startAddress{kStartAddress};
  // Runs apart from any copy of the program that is already open, instead of handing over to it.
  bool separateCopy = false;
  // Called once, when the first page has finished loading.
  std::function<void(GtkWidget* window, WebKitWebView* view)> onPageLoaded;
};

// The whole program: settings, the one window with the embedded page, the event loop until
// the window closes. Returns the exit status; when starting fails it says "Tovrika could not
// start: ..." on standard error and returns 1. --version prints the name and version.
int runDesktopApp(int argc, char** argv, std::span<const EmbeddedAsset> assets,
                  const ProgramOptions& options = {});

}  // namespace tovrika::host
