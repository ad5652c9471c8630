#include "gtk/app.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "bridge/random_key.h"
#include "gtk/main_window.h"
#include "settings.h"

namespace tovrika::host {

namespace {

namespace fs = std::filesystem;

struct Program {
  MainWindowOptions window;
  GtkWidget* mainWindow = nullptr;
};

int cannotStart(const std::string& why) {
  std::cerr << kProductName << " could not start: " << why << "\n";
  return 1;
}

// A second launch lands here in the first copy: show the window it already has.
void activate(GtkApplication* application, gpointer data) {
  auto* program = static_cast<Program*>(data);
  if (program->mainWindow == nullptr) {
    program->mainWindow = createMainWindow(application, program->window);
    g_object_add_weak_pointer(G_OBJECT(program->mainWindow),
                              reinterpret_cast<gpointer*>(&program->mainWindow));
  }
  gtk_window_present(GTK_WINDOW(program->mainWindow));
}

std::optional<std::string> makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "the folder " + folder.string() + " could not be made: " + error.message();
  return std::nullopt;
}

}  // namespace

int runDesktopApp(int argc, char** argv, std::span<const EmbeddedAsset> assets) {
  gboolean automation = FALSE;
  gboolean version = FALSE;
  GOptionEntry entries[] = {
      {"automation", 0, 0, G_OPTION_ARG_NONE, &automation,
       "Let a WebDriver session drive the window", nullptr},
      {"version", 0, 0, G_OPTION_ARG_NONE, &version, "Print the version and stop", nullptr},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr},
  };
  GError* error = nullptr;
  GOptionContext* parser = g_option_context_new(nullptr);
  g_option_context_add_main_entries(parser, entries, nullptr);
  g_option_context_add_group(parser, gtk_get_option_group(FALSE));
  const bool parsed = g_option_context_parse(parser, &argc, &argv, &error) != FALSE;
  g_option_context_free(parser);
  if (!parsed) {
    const std::string why = error->message;
    g_clear_error(&error);
    return cannotStart(why);
  }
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
  if (findAsset(assets, "/index.html") == nullptr) {
    return cannotStart("the program carries no index.html");
  }

  Program program;
  program.window.assets = assets;
  program.window.dataFolder = fs::path(g_get_user_data_dir()) / kDataFolderName;
  program.window.cacheFolder = fs::path(g_get_user_cache_dir()) / kDataFolderName;
  program.window.bridgeKey = newBridgeKey();
  program.window.automation = automation != FALSE;
  for (const auto& folder : {program.window.dataFolder, program.window.cacheFolder}) {
    if (auto failed = makeFolder(folder)) return cannotStart(*failed);
  }

  // One copy of the program at a time shows the one window, except under WebDriver, where each
  // session gets a program of its own.
  const auto flags = automation ? G_APPLICATION_NON_UNIQUE : G_APPLICATION_DEFAULT_FLAGS;
  GtkApplication* application = gtk_application_new(std::string(kApplicationId).c_str(), flags);
  g_set_application_name(std::string(kProductName).c_str());
  g_signal_connect(application, "activate", G_CALLBACK(activate), &program);
  if (!g_application_register(G_APPLICATION(application), nullptr, &error)) {
    const std::string why = error->message;
    g_clear_error(&error);
    g_object_unref(application);
    return cannotStart(why);
  }
  const int status = g_application_run(G_APPLICATION(application), argc, argv);
  g_object_unref(application);
  return status;
}

}  // namespace tovrika::host
