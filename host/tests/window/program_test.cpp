// The program as a person (or WebDriver) starts it: the test program is the real one, carrying
// the test page.
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "support/home_folder.h"

namespace tovrika::host {
namespace {

using nlohmann::json;
using testing::HomeFolder;

struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program to its end with these changes to the environment.
Finished runProgram(std::initializer_list<const char*> arguments,
                    std::initializer_list<std::pair<const char*, const char*>> environment) {
  GSubprocessLauncher* launcher = g_subprocess_launcher_new(static_cast<GSubprocessFlags>(
      G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_PIPE));
  for (const auto& [name, value] : environment) {
    if (value == nullptr) {
      g_subprocess_launcher_unsetenv(launcher, name);
    } else {
      g_subprocess_launcher_setenv(launcher, name, value, TRUE);
    }
  }
  std::vector<const char*> argv{TOVRIKA_TEST_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  argv.push_back(nullptr);
  GError* error = nullptr;
  GSubprocess* program = g_subprocess_launcher_spawnv(launcher, argv.data(), &error);
  g_object_unref(launcher);
  Finished finished;
  if (program == nullptr) {
    ADD_FAILURE() << error->message;
    g_error_free(error);
    return finished;
  }
  char* out = nullptr;
  char* err = nullptr;
  g_subprocess_communicate_utf8(program, nullptr, nullptr, &out, &err, nullptr);
  finished.status = g_subprocess_get_exit_status(program);
  finished.out = out != nullptr ? out : "";
  finished.err = err != nullptr ? err : "";
  g_free(out);
  g_free(err);
  g_object_unref(program);
  return finished;
}

TEST(Program, SaysItCouldNotStartWhenThereIsNoDisplay) {
  const auto finished = runProgram({}, {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}});
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.err, "Tovrika could not start: there is no display to open the window on\n");
}

TEST(Program, SaysItCouldNotStartOnAnUnknownOption) {
  const auto finished = runProgram({"--frobnicate"}, {});
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.err, "Tovrika could not start: Unknown option --frobnicate\n");
}

TEST(Program, PrintsItsVersion) {
  const auto finished = runProgram({"--version"}, {{"DISPLAY", nullptr}});
  EXPECT_EQ(finished.status, 0);
  EXPECT_EQ(finished.out, "Tovrika 0.1.0\n");
}

// A WebDriver client, just enough to open a session on the program and drive its page.
class WebDriver {
 public:
  WebDriver() {
    GSocket* socket = g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM,
                                   G_SOCKET_PROTOCOL_DEFAULT, nullptr);
    GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    GSocketAddress* any = g_inet_socket_address_new(loopback, 0);
    g_socket_bind(socket, any, TRUE, nullptr);
    GSocketAddress* bound = g_socket_get_local_address(socket, nullptr);
    port_ = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
    g_object_unref(bound);
    g_object_unref(any);
    g_object_unref(loopback);
    g_socket_close(socket, nullptr);
    g_object_unref(socket);

    const std::string portOption = "--port=" + std::to_string(port_);
    driver_ = g_subprocess_new(G_SUBPROCESS_FLAGS_STDOUT_SILENCE, nullptr, WEBKIT_WEBDRIVER_PROGRAM,
                               portOption.c_str(), "--host=127.0.0.1", nullptr);
    session_ = soup_session_new();
    for (int tries = 0; tries < 100; ++tries) {
      if (request("GET", "/status").contains("value")) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "WebKitWebDriver did not answer";
  }
  ~WebDriver() {
    if (driver_ != nullptr) {
      g_subprocess_force_exit(driver_);
      g_subprocess_wait(driver_, nullptr, nullptr);
      g_object_unref(driver_);
    }
    g_object_unref(session_);
  }
  WebDriver(const WebDriver&) = delete;
  WebDriver& operator=(const WebDriver&) = delete;

  json request(const char* method, const std::string& path, const json& body = nullptr) {
    const std::string address = "http://127.0.0.1:" + std::to_string(port_) + path;
    SoupMessage* message = soup_message_new(method, address.c_str());
    if (!body.is_null()) {
      const std::string text = body.dump();
      GBytes* bytes = g_bytes_new(text.data(), text.size());
      soup_message_set_request_body_from_bytes(message, "application/json", bytes);
      g_bytes_unref(bytes);
    }
    GBytes* answer = soup_session_send_and_read(session_, message, nullptr, nullptr);
    g_object_unref(message);
    if (answer == nullptr) return nullptr;
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(answer, &size));
    auto parsed = json::parse(std::string(data, size), nullptr, false);
    g_bytes_unref(answer);
    return parsed;
  }

 private:
  guint16 port_ = 0;
  GSubprocess* driver_ = nullptr;
  SoupSession* session_ = nullptr;
};

// Opens a WebDriver session on the test program and answers its address ("/session/<id>").
std::string startSession(WebDriver& driver) {
  const auto created =
      driver.request("POST", "/session",
                     {{"capabilities",
                       {{"alwaysMatch",
                         {{"webkitgtk:browserOptions",
                           {{"binary", TOVRIKA_TEST_PROGRAM}, {"args", {"--automation"}}}}}}}}});
  if (!created.contains("value") || !created["value"].contains("sessionId")) {
    ADD_FAILURE() << "no session: " << created.dump();
    return "/session/none";
  }
  return "/session/" + created["value"]["sessionId"].get<std::string>();
}

json runScript(WebDriver& driver, const std::string& session, const std::string& script) {
  return driver.request("POST", session + "/execute/async",
                        {{"script", script}, {"args", json::array()}})["value"];
}

TEST(Program, CanBeDrivenByWebDriverWithItsBridgeInPlace) {
  HomeFolder home;  // the driver and the program it starts inherit this environment
  WebDriver driver;
  const auto session = startSession(driver);
  EXPECT_EQ(driver.request("GET", session + "/title")["value"], "Tovrika test page");
  EXPECT_EQ(driver.request("GET", session + "/url")["value"], "tovrika://app/index.html");
  EXPECT_EQ(runScript(driver, session,
                      "const done = arguments[arguments.length - 1];"
                      "window.__TOVRIKA_HOST__.invoke('save_to_downloads', "
                      "{filename: 'tovrika-plan.json', contents: '{}'})"
                      ".then(done, (e) => done('refused: ' + e));"),
            (home.downloads() / "tovrika-plan.json").string());
  driver.request("DELETE", session);
}

TEST(Program, KeepsLocalStorageInItsDataFolderAcrossRuns) {
  HomeFolder home;
  WebDriver driver;
  const auto first = startSession(driver);
  runScript(driver, first,
            "localStorage.setItem('tovrika.plan.v1', '{\"version\":1}');"
            "arguments[arguments.length - 1](null);");
  driver.request("DELETE", first);  // closes the window, which ends the program

  const auto second = startSession(driver);
  EXPECT_EQ(runScript(driver, second,
                      "arguments[arguments.length - 1](localStorage.getItem('tovrika.plan.v1'));"),
            R"({"version":1})");
  driver.request("DELETE", second);
  EXPECT_TRUE(std::filesystem::is_directory(home.path() / ".local/share/tovrika"));
}

}  // namespace
}  // namespace tovrika::host
