#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <span>
#include <string>

#include "assets/asset_table.h"
#include "settings.h"

namespace tovrika::host {

struct MainWindowOptions {
  std::span<const EmbeddedAsset> assets;
  std::filesystem::path dataFolder;  // local storage and other website data
  std::filesystem::path cacheFolder;
  std::string bridgeKey;  // fresh for each run
  std::string startAddress{kStartAddress};
};

// The one window, "main": the web view with the page's scheme, the bridge and the link rules,
// at its opening size and above its smallest size, loading the start address (index.html). With a
// GtkApplication the window belongs to it (closing it ends the program); without, it is a plain
// toplevel.
GtkWidget* createMainWindow(GtkApplication* application, const MainWindowOptions& options);

// The web view inside a window made by createMainWindow.
WebKitWebView* mainWebView(GtkWidget* window);

}  // namespace tovrika::host
