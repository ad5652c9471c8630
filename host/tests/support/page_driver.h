#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "assets/asset_table.h"

namespace tovrika::host::testing {

// Runs the main loop until done() holds or the time is up; says whether done() held.
bool spinUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(20));

// Runs the main loop for this long, to let the window and the page settle.
inline void spinFor(std::chrono::milliseconds span) {
  spinUntil([] { return false; }, span);
}

// The real main window with the test page (or the page in assets), its website data kept in
// dataFolder, loaded and ready; closed at the end.
class PageWindow {
 public:
  explicit PageWindow(const std::filesystem::path& dataFolder,
                      std::span<const EmbeddedAsset> assets = embeddedAssets());
  ~PageWindow();
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;

  [[nodiscard]] GtkWidget* window() const { return window_; }
  [[nodiscard]] WebKitWebView* view() const;
  // This window's bridge key, which only the bridge script in the page may know.
  [[nodiscard]] const std::string& bridgeKey() const { return bridgeKey_; }

  // Runs the body of an async function in the page and gives back what it returned, through
  // JSON. A script that throws fails the test and gives null.
  [[nodiscard]] nlohmann::json run(std::string_view body) const;

 private:
  GtkWidget* window_ = nullptr;
  std::string bridgeKey_;
};

}  // namespace tovrika::host::testing
