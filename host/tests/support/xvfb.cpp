#include "support/xvfb.h"

#include <gio/gio.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tovrika::host::testing {

namespace {

GSubprocess* server = nullptr;

void stopServer() {
  if (server != nullptr) {
    g_subprocess_force_exit(server);
    g_subprocess_wait(server, nullptr, nullptr);
    g_clear_object(&server);
  }
}

}  // namespace

void useOwnDisplay() {
  if (server != nullptr) return;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  // -displayfd: Xvfb picks a free display number and writes it to that descriptor when ready.
  GSubprocessLauncher* launcher = g_subprocess_launcher_new(G_SUBPROCESS_FLAGS_STDERR_SILENCE);
  g_subprocess_launcher_take_fd(launcher, pipeEnds[1], 3);
  GError* error = nullptr;
  server = g_subprocess_launcher_spawn(launcher, &error, XVFB_PROGRAM, "-displayfd", "3", "-screen",
                                       "0", "1920x1200x24", "-nolisten", "tcp", nullptr);
  g_object_unref(launcher);
  if (server == nullptr) {
    const std::string why = error->message;
    g_error_free(error);
    throw std::runtime_error("Xvfb did not start: " + why);
  }
  std::string number;
  char ch = 0;
  while (read(pipeEnds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(pipeEnds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb named no display");
  setenv("DISPLAY", (":" + number).c_str(), 1);
  setenv("GDK_BACKEND", "x11", 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus here; spares its warnings
  // No session bus either: without one, D-Bus would start one for the display, and desktop
  // services on it (the document portal mounts itself into the home folder) would outlive the
  // test's temporary home.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  std::atexit(stopServer);
}

}  // namespace tovrika::host::testing
