/*
 * Starts the desktop program. It reads the command line, opens the display and checks that
 * index.html is embedded. It then makes the data and cache folders and this run's bridge key,
 * registers a GtkApplication and runs its loop. Program lives on runDesktopApp's stack for the
 * whole loop and is shared by pointer with the activate and load-changed handlers. Any failure
 * before the loop prints one sentence on standard error and returns 1.
 */
#include "gtk/app.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "border.h"
#include "bridge/random_key.h"
#include "gtk/main_window.h"
#include "settings.h"

namespace tovrika::host {

namespace {

namespace fs = std::filesystem;

struct Program {
  MainWindowOptions window;
  // Points at runDesktopApp's options argument, which stays alive until the loop has ended.
  const ProgramOptions* options = nullptr;
  // Null until the first activation; the weak pointer sets it back to null once the window is
  // destroyed, so a later activation makes a new window.
  GtkWidget* mainWindow = nullptr;
};

void pageLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  auto* program = static_cast<Program*>(data);
  // Disconnecting at the first finished load keeps onPageLoaded to one call, even when the page is
  // loaded again later.
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(pageLoadChanged), data);
  atBorder("starting on the loaded page",
           [&] { program->options->onPageLoaded(program->mainWindow, view); });
}

int cannotStart(const std::string& why) {
  std::cerr << kProductName << " could not start: " << why << "\n";
  return 1;
}

// A second launch lands here in the first copy: show the window it already has.
void activate(GtkApplication* application, gpointer data) {
  atBorder("opening the window", [&] {
    auto* program = static_cast<Program*>(data);
    if (program->mainWindow == nullptr) {
      program->mainWindow = createMainWindow(application, program->window);
      g_object_add_weak_pointer(G_OBJECT(program->mainWindow),
                                reinterpret_cast<gpointer*>(&program->mainWindow));
      // The load handler is connected only when there is a callback for it to call.
      if (program->options->onPageLoaded) {
        g_signal_connect(mainWebView(program->mainWindow), "load-changed",
                         G_CALLBACK(pageLoadChanged), program);
      }
    }
    gtk_window_present(GTK_WINDOW(program->mainWindow));
  });
}

std::optional<std::string> makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "the folder " + folder.string() + " could not be made: " + error.message();
  return std::nullopt;
}

}  // namespace

int runDesktopApp(int argc, char** argv, std::span<const EmbeddedAsset> assets,
                  const ProgramOptions& options) {
  gboolean version = FALSE;
  // The all-null entry ends the list.
  GOptionEntry entries[] = {
      {"version", 0, 0, G_OPTION_ARG_NONE, &version, "Print the version and stop", nullptr},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr},
  };
  GError* error = nullptr;
  GOptionContext* parser = g_option_context_new(nullptr);
  g_option_context_add_main_entries(parser, entries, nullptr);
  // GTK's own options are read here as well; FALSE leaves opening the display to gtk_init_check
  // below.
  g_option_context_add_group(parser, gtk_get_option_group(FALSE));
  const bool parsed = g_option_context_parse(parser, &argc, &argv, &error) != FALSE;
  g_option_context_free(parser);
  if (!parsed) {
    // The message is copied before the error that holds it is freed.
    const std::string why = error->message;
    g_clear_error(&error);
    return cannotStart(why);
  }
  // --version answers before any display is opened, so it needs none.
  if (version) {
    std::cout << kProductName << " " << kVersion << "\n";
    return 0;
  }
  if (!gtk_init_check(&argc, &argv)) {
    const char* display = gdk_get_display_arg_name();
    return cannotStart(display != nullptr
                           ? "the display " + std::string(display) + " could not be opened"
                           : std::string("there is no display to open the window on"));
  }
  // Without index.html there is no page to show, so starting stops here rather than with an empty
  // window.
  if (findAsset(assets, "/index.html") == nullptr) {
    return cannotStart("the program carries no index.html");
  }

  Program program;
  program.options = &options;
  program.window.assets = assets;
  program.window.startAddress = options.startAddress;
  program.window.dataFolder = fs::path(g_get_user_data_dir()) / kDataFolderName;
  program.window.cacheFolder = fs::path(g_get_user_cache_dir()) / kDataFolderName;
  program.window.bridgeKey = newBridgeKey();
  // create_directories is not an error for a folder that already exists, so only a real failure to
  // make one stops the start.
  for (const auto& folder : {program.window.dataFolder, program.window.cacheFolder}) {
    if (auto failed = makeFolder(folder)) return cannotStart(*failed);
  }

  // One copy of the program at a time shows the one window: a second launch shows the first.
  const auto flags = options.separateCopy ? G_APPLICATION_NON_UNIQUE : G_APPLICATION_DEFAULT_FLAGS;
  GtkApplication* application = gtk_application_new(std::string(kApplicationId).c_str(), flags);
  g_set_application_name(std::string(kProductName).c_str());
  g_signal_connect(application, "activate", G_CALLBACK(activate), &program);
  // Registering before running lets a failure here end the start with a sentence, and the
  // application is released on that path too.
  if (!g_application_register(G_APPLICATION(application), nullptr, &error)) {
    const std::string why = error->message;
    g_clear_error(&error);
    g_object_unref(application);
    return cannotStart(why);
  }
  // activate is called from inside this loop, which returns once the application has no window
  // left.
  const int status = g_application_run(G_APPLICATION(application), argc, argv);
  g_object_unref(application);
  return status;
}

}  // namespace tovrika::host
