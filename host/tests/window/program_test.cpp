// The programs themselves, as a person starts them: the real tovrika, and tovrika-probe, the
// same program and page with a script run in the page once it has loaded.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/home_folder.h"

namespace tovrika::host {
namespace {

using nlohmann::json;
using testing::HomeFolder;

// The outcome of one run; status stays -1 when the program could not be started at all.
struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a program to its end, with these changes to the environment (nullptr unsets).
Finished runProgram(const char* program, std::initializer_list<std::string> arguments,
                    std::initializer_list<std::pair<const char*, const char*>> environment = {}) {
  // Both output streams are piped so that communicate can collect them whole.
  GSubprocessLauncher* launcher = g_subprocess_launcher_new(static_cast<GSubprocessFlags>(
      G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_PIPE));
  for (const auto& [name, value] : environment) {
    if (value == nullptr) {
      g_subprocess_launcher_unsetenv(launcher, name);
    } else {
      g_subprocess_launcher_setenv(launcher, name, value, TRUE);
    }
  }
  // argv starts with the program itself and ends with nullptr, as spawnv expects. The c_str
  // pointers stay valid because the initializer list's strings live until the call returns.
  std::vector<const char*> argv{program};
  for (const auto& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  GError* error = nullptr;
  GSubprocess* process = g_subprocess_launcher_spawnv(launcher, argv.data(), &error);
  g_object_unref(launcher);
  Finished finished;
  // On a failed spawn the test is marked failed but goes on, with the status left at -1 and both
  // outputs empty.
  if (process == nullptr) {
    ADD_FAILURE() << error->message;
    g_error_free(error);
    return finished;
  }
  char* out = nullptr;
  char* err = nullptr;
  // Waits for the program to exit while reading both pipes to their end, so a program that writes
  // a lot cannot stall on a full pipe.
  g_subprocess_communicate_utf8(process, nullptr, nullptr, &out, &err, nullptr);
  finished.status = g_subprocess_get_exit_status(process);
  finished.out = out != nullptr ? out : "";
  finished.err = err != nullptr ? err : "";
  g_free(out);
  g_free(err);
  g_object_unref(process);
  return finished;
}

// Runs the probe with this script and gives its report; a start object is handed to the page
// before its own scripts run.
json probe(const std::string& script, const std::string& startObject = "") {
  // When a start object is given, it goes as "--start-with=" ahead of the script, which is always
  // the last argument.
  const auto finished = startObject.empty()
                            ? runProgram(TOVRIKA_PROBE, {script})
                            : runProgram(TOVRIKA_PROBE, {"--start-with=" + startObject, script});
  EXPECT_EQ(finished.status, 0) << finished.err;
  // Parses without exceptions: output that is not JSON gives a discarded value, which the next
  // check reports together with both streams.
  auto report = json::parse(finished.out, nullptr, false);
  EXPECT_TRUE(report.is_object()) << "no report: " << finished.out << finished.err;
  return report;
}

// With neither display variable set, the program exits with 1 and writes one line on stderr saying
// why.
TEST(Program, SaysItCouldNotStartWhenThereIsNoDisplay) {
  const auto finished =
      runProgram(TOVRIKA_PROGRAM, {}, {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}});
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.err, "Tovrika could not start: there is no display to open the window on\n");
}

// An unrecognised option fails the same way, and the line quotes the option.
TEST(Program, SaysItCouldNotStartOnAnUnknownOption) {
  const auto finished = runProgram(TOVRIKA_PROGRAM, {"--frobnicate"});
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.err, "Tovrika could not start: Unknown option --frobnicate\n");
}

// --version succeeds with DISPLAY unset, so printing the version must not need a display.
TEST(Program, PrintsItsVersion) {
  const auto finished = runProgram(TOVRIKA_PROGRAM, {"--version"}, {{"DISPLAY", nullptr}});
  EXPECT_EQ(finished.status, 0);
  EXPECT_EQ(finished.out, "Tovrika 0.1.0\n");
}

// gtest makes a new fixture for each test, so each test constructs its own HomeFolder.
class RealPage : public ::testing::Test {
 protected:
  HomeFolder home_;  // the probe inherits this environment
};

TEST_F(RealPage, OpensInTheMainWindowAndTheCoreAnswers) {
  // The points at the foot of the rail are the core's sum of the example plan's points.
  const auto report = probe(R"(
      for (let tries = 0; tries < 200; ++tries) {
        const points = [...document.querySelectorAll("nav *")]
            .map((element) => element.textContent).find((text) => /^[0-9,]+ points$/.test(text));
        // The window takes the page's title a moment after the page has it.
        if (points && document.title === "Home · Tovrika") {
          await new Promise((resolve) => setTimeout(resolve, 300));
          return points;
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      return document.body.innerText;)");
  // Besides what the script returned, the probe's report carries the window's title, size and
  // address.
  EXPECT_EQ(report["title"], "Home · Tovrika");
  EXPECT_EQ(report["width"], 1280);
  EXPECT_EQ(report["height"], 860);
  EXPECT_EQ(report["address"], "tovrika://app/index.html");
  ASSERT_TRUE(report["result"].is_string()) << report.dump();
  const std::string points = report["result"];
  // The script falls back to the page's text, which is also a string. This check tells that text
  // from the points: the result must start with a digit and end in " points".
  EXPECT_TRUE(points.ends_with(" points") && std::isdigit(static_cast<unsigned char>(points[0])))
      << report.dump();
}

// The two probe runs are separate processes sharing only the home folder. The value read by the
// second run shows local storage is kept on disk, and the program's data folder under .local/share
// is made.
TEST_F(RealPage, KeepsLocalStorageAfterTheProgramClosesAndStartsAgain) {
  probe(R"(localStorage.setItem("tovrika.plan.v1", '{"version":1}'); return null;)");
  EXPECT_EQ(probe(R"(return localStorage.getItem("tovrika.plan.v1");)")["result"],
            R"({"version":1})");
  EXPECT_TRUE(std::filesystem::is_directory(home_.path() / ".local/share/tovrika"));
}

// The page's store once the start-up has published it, and a wait for something to show.
constexpr const char* kStore = R"(
      const until = async (find) => {
        for (let tries = 0; tries < 200; ++tries) {
          const found = find();
          if (found) return found;
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        throw new Error("It never showed: " + find);
      };
      const store = await until(() => window.__TOVRIKA_STORE__);)";

// The start object: the store published for the script, on a fixed day.
constexpr const char* kFixedDay = R"({"expose": true, "today": "2025-03-04"})";

TEST_F(RealPage, KeepsACheckInFromHomeMadeJustBeforeTheWindowCloses) {
  // The window closes as soon as the script returns: well inside the page's wait before saving.
  const auto checkedIn = probe(std::string(kStore) + R"(
      store.actions.replaceAll({ ...store.getState().data, isSample: false });
      const before = store.getState().data.checkIns.length;
      const due = await until(() => document.querySelector('button[aria-label="Check in: Calls I made"]'));
      due.click();
      const did = await until(() => [...document.querySelectorAll('[role="dialog"] button')]
          .find((button) => button.textContent.trim() === "I did it today"));
      did.click();
      await until(() => store.getState().data.checkIns.length === before + 1);
      return before + 1;)",
                               kFixedDay);
  // The first run returns the new check-in count, which the second run's count must match after
  // the program starts again.
  ASSERT_TRUE(checkedIn["result"].is_number()) << checkedIn.dump();

  const auto reopened = probe(std::string(kStore) + R"(
      await until(() => document.querySelector('button[aria-label^="Check in: "]'));
      const plan = store.getState().data;
      const last = plan.checkIns[plan.checkIns.length - 1];
      return {
        checkIns: plan.checkIns.length,
        last: [plan.measures.find((m) => m.id === last.measureId).label, last.date, last.value],
        stillDue: document.querySelector('button[aria-label="Check in: Calls I made"]') !== null,
      };)",
                              kFixedDay);
  // After the restart the plan holds the same count. Its last check-in is for that measure on the
  // fixed day with the value 1, and that measure's button is no longer shown as due.
  EXPECT_EQ(reopened["result"], (json{{"checkIns", checkedIn["result"]},
                                      {"last", json::array({"Calls I made", "2025-03-04", 1})},
                                      {"stillDue", false}}));
}

// A new person's first run in the program itself: from the welcome over the example plan to
// Home, and the plan of their own found again after the program starts anew.
TEST_F(RealPage, TakesANewPlanThroughItsFirstRunAndFindsItAfterARestart) {
  // Walks the first-run screens by pressing buttons by their text and waiting for each heading.
  // The name is set through the input's own value setter and then an input event, so the page's
  // listener sees the change.
  const auto finished = probe(std::string(kStore) + R"(
      const button = (text) => () => [...document.querySelectorAll("button")]
          .find((b) => b.textContent.trim() === text && !b.disabled);
      const press = async (text) => (await until(button(text))).click();
      const title = (text) => () => [...document.querySelectorAll("h1")]
          .find((h) => h.textContent.trim() === text);
      await press("Getting Started");
      await until(title("Make a plan that is yours"));
      await press("Start my own plan");
      const name = await until(() => document.getElementById("start-name-input"));
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(name, "Kim");
      name.dispatchEvent(new Event("input", { bubbles: true }));
      await until(() => store.getState().data.profile.name === "Kim");
      await press("Continue");
      await until(title("Get to know me"));
      await press("Continue");
      await until(title("My profile"));
      await press("Continue");
      await until(title("Borrow goals from example people"));
      await press("Keep");
      await press("Continue");
      await until(title("Choose and rank"));
      await press("Start my plan");
      await until(() => location.hash === "#home" && store.getState().data.profile.onboardingDone);
      return store.getState().data.goals.length;)",
                              kFixedDay);
  // Keeping one borrowed goal and starting the plan leaves exactly one goal.
  ASSERT_EQ(finished["result"], 1) << finished.dump();

  // The second run reads the stored plan before any click, then opens Getting Started and waits
  // for its scorecards heading to show.
  const auto reopened = probe(std::string(kStore) + R"(
      const plan = store.getState().data;
      (await until(() => [...document.querySelectorAll("nav button")]
          .find((b) => b.textContent.trim() === "Getting Started"))).click();
      await until(() => [...document.querySelectorAll("h2")]
          .find((h) => h.textContent.trim() === "The four scorecards"));
      return { sample: plan.isSample, goals: plan.goals.length, name: plan.profile.name,
               setUp: plan.profile.scorecardsSetUp };)",
                              kFixedDay);
  // The stored plan is no longer the sample, keeps its one goal and the name Kim, and records
  // "healthy" as the scorecard set up.
  EXPECT_EQ(
      reopened["result"],
      (json{
          {"sample", false}, {"goals", 1}, {"name", "Kim"}, {"setUp", json::array({"healthy"})}}));
}

// Uses the real page's bridge: one save lands in the home's Downloads, and an unknown command
// rejects with an error whose message names it.
TEST_F(RealPage, SavesThroughTheBridgeIntoDownloads) {
  const auto saved = probe(R"(
      const path = await window.__TOVRIKA_BRIDGE__.invoke("save_to_downloads",
          { filename: "tovrika-plan.json", contents: '{"version":1}' });
      let refused = null;
      try {
        await window.__TOVRIKA_BRIDGE__.invoke("open_file", {});
      } catch (error) {
        refused = error.message;
      }
      return { path, refused };)");
  EXPECT_EQ(saved["result"], (json{{"path", (home_.downloads() / "tovrika-plan.json").string()},
                                   {"refused", "The host has no command named \"open_file\"."}}));
  EXPECT_EQ(testing::readFile(home_.downloads() / "tovrika-plan.json"), R"({"version":1})");
}

}  // namespace
}  // namespace tovrika::host
