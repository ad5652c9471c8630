// tovrika-probe [--blank] [--start-with=JSON] [--script-file=PATH | SCRIPT]
//
// The desktop program as the tests and the benchmarks drive it: the same program and page,
// and once the page has loaded it runs SCRIPT (the body of an async function) in the page,
// prints one line of JSON and closes the window as a person would, which ends the program:
//   {"title": ..., "width": ..., "height": ..., "address": ..., "result": ...}
// with "error" in place of "result" when the script threw. --blank loads an empty document
// instead of the page: the baseline for start-up times. --start-with gives the page its
// start-up object (window.__TOVRIKA__) before any of its scripts run: the page is loaded once
// more with it, so the script sees a page that started with it. --script-file reads the script
// from a file, for scripts longer than a command line may be. The real program carries none
// of this.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "gtk/app.h"

namespace {

using nlohmann::json;

int scriptStatus = 0;
std::string script = "return null;";

void scriptFinished(GObject* source, GAsyncResult* result, gpointer data) {
  auto* window = static_cast<GtkWidget*>(data);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source),
                                                                          result, &error);
  int width = 0;
  int height = 0;
  gtk_window_get_size(GTK_WINDOW(window), &width, &height);
  const char* address = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(source));
  json report{{"title", gtk_window_get_title(GTK_WINDOW(window))},
              {"width", width},
              {"height", height},
              {"address", address != nullptr ? address : ""}};
  if (value == nullptr) {
    report["error"] = error->message;
    g_error_free(error);
    scriptStatus = 1;
  } else {
    char* text = jsc_value_to_json(value, 0);
    report["result"] = text != nullptr ? json::parse(text, nullptr, false) : json();
    g_free(text);
    g_object_unref(value);
  }
  std::printf("%s\n", report.dump(-1, ' ', false, json::error_handler_t::replace).c_str());
  std::fflush(stdout);
  gtk_window_close(GTK_WINDOW(window));
}

void runScript(GtkWidget* window, WebKitWebView* view) {
  webkit_web_view_call_async_javascript_function(view, script.c_str(), -1, nullptr, nullptr,
                                                 nullptr, nullptr, scriptFinished, window);
}

void reloaded(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(reloaded), data);
  runScript(static_cast<GtkWidget*>(data), view);
}

// Loads the page again with window.__TOVRIKA__ set before its own scripts, then runs the script.
void restartWith(const std::string& startObject, GtkWidget* window, WebKitWebView* view) {
  const std::string source = "window.__TOVRIKA__ = " + startObject + ";";
  WebKitUserScript* start =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view), start);
  webkit_user_script_unref(start);
  g_signal_connect(view, "load-changed", G_CALLBACK(reloaded), window);
  webkit_web_view_reload(view);
}

}  // namespace

int main(int argc, char** argv) {
  tovrika::host::ProgramOptions options;
  options.separateCopy = true;
  std::string startObject;
  std::vector<char*> passed{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--blank") {
      options.startAddress = "about:blank";
    } else if (argument.starts_with("--start-with=")) {
      startObject = argument.substr(std::string("--start-with=").size());
    } else if (argument.starts_with("--script-file=")) {
      std::ifstream file(argument.substr(std::string("--script-file=").size()));
      if (!file) {
        std::printf("{\"error\":\"the script file cannot be read\"}\n");
        return 1;
      }
      std::stringstream text;
      text << file.rdbuf();
      script = text.str();
    } else if (!argument.starts_with("--")) {
      script = argument;
    } else {
      passed.push_back(argv[i]);
    }
  }
  options.onPageLoaded = [&startObject](GtkWidget* window, WebKitWebView* view) {
    if (startObject.empty()) {
      runScript(window, view);
    } else {
      restartWith(startObject, window, view);
    }
  };
  // A page that never loads must not hang a test run.
  g_timeout_add_seconds(
      60,
      [](gpointer) -> gboolean {
        std::printf("{\"error\":\"the page did not load within 60 seconds\"}\n");
        std::fflush(stdout);
        std::_Exit(1);
      },
      nullptr);
  passed.push_back(nullptr);
  const int status = tovrika::host::runDesktopApp(
      static_cast<int>(passed.size() - 1), passed.data(), tovrika::host::embeddedAssets(), options);
  return status != 0 ? status : scriptStatus;
}
