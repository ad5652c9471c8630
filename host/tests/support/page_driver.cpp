/*
 * Drives the real main window in tests by spinning the GLib main loop. spinUntil iterates the
 * default context until a condition holds or a one-shot timer sets its flag. PageWindow builds the
 * window with a fresh bridge key and keeps spinning until the first load finishes. run wraps a
 * script body in an async function, waits for its answer and parses the result as JSON. The
 * destructor destroys the window unless it is already gone and then spins briefly so WebKit can
 * finish closing the page.
 */
#include "support/page_driver.h"

#include <gtest/gtest.h>

#include "bridge/random_key.h"
#include "gtk/main_window.h"

namespace tovrika::host::testing {

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  bool timedOut = false;
  const guint timer = g_timeout_add(
      static_cast<guint>(limit.count()),
      [](gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
      },
      &timedOut);
  while (!done() && !timedOut) g_main_context_iteration(nullptr, TRUE);
  // A timer that fired has already removed itself by returning G_SOURCE_REMOVE, so only a pending
  // one is removed.
  if (!timedOut) g_source_remove(timer);
  return done();
}

PageWindow::PageWindow(const std::filesystem::path& dataFolder,
                       std::span<const EmbeddedAsset> assets) {
  MainWindowOptions options;
  options.assets = assets;
  options.dataFolder = dataFolder / "data";
  options.cacheFolder = dataFolder / "cache";
  options.bridgeKey = newBridgeKey();
  bridgeKey_ = options.bridgeKey;
  window_ = createMainWindow(nullptr, options);
  // The weak pointer sets window_ to null if the window is destroyed elsewhere, so the destructor
  // does not destroy it twice.
  g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));

  bool loaded = false;
  const auto handler = g_signal_connect(
      view(), "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer flag) {
        if (event == WEBKIT_LOAD_FINISHED) *static_cast<bool*>(flag) = true;
      }),
      &loaded);
  EXPECT_TRUE(spinUntil([&] { return loaded; })) << "the page did not load";
  // The handler points at the local flag, so it must be gone before the constructor returns.
  g_signal_handler_disconnect(view(), handler);
}

PageWindow::~PageWindow() {
  if (window_ != nullptr) gtk_widget_destroy(window_);
  // Let WebKit finish closing the page before the next test opens one.
  spinFor(std::chrono::milliseconds(50));
}

WebKitWebView* PageWindow::view() const {
  return mainWebView(window_);
}

nlohmann::json PageWindow::run(std::string_view body) const {
  // Lives until the script answers, even when the test has stopped waiting for it.
  struct Outcome {
    bool done = false;
    bool abandoned = false;
    std::string json;
    std::string error;
  };
  // Heap-held so a late answer after a timeout still has somewhere to write; the callback deletes
  // it in that case.
  auto* outcome = new Outcome;
  const std::string function =
      "return JSON.stringify(await (async () => {\n" + std::string(body) + "\n})()) ?? 'null';";
  webkit_web_view_call_async_javascript_function(
      view(), function.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* out = static_cast<Outcome*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
            WEBKIT_WEB_VIEW(source), result, &error);
        if (value == nullptr) {
          out->error = error->message;
          g_error_free(error);
        } else {
          char* text = jsc_value_to_string(value);
          out->json = text;
          g_free(text);
          g_object_unref(value);
        }
        out->done = true;
        if (out->abandoned) delete out;
      },
      outcome);
  if (!spinUntil([&] { return outcome->done; })) {
    outcome->abandoned = true;
    ADD_FAILURE() << "the script did not finish:\n" << body;
    return nullptr;
  }
  // The outcome is copied first because it is deleted before its fields are used.
  const Outcome finished = *outcome;
  delete outcome;
  if (!finished.error.empty()) {
    ADD_FAILURE() << "the script failed: " << finished.error << "\n" << body;
    return nullptr;
  }
  // With exceptions turned off, text that is not valid JSON gives a discarded value instead of
  // throwing.
  return nlohmann::json::parse(finished.json, nullptr, false);
}

}  // namespace tovrika::host::testing
