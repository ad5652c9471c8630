// host-startup-bench [RUNS]: how long the real page takes to appear in a new window, from
// creating the window to the page having drawn its first screen. Each run makes a new web
// context (new web and network processes) and an empty data folder, as a first start does.
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/page_driver.h"
#include "support/temp_folder.h"
#include "support/xvfb.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

void report(const char* what, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::printf("%-44s median %7.1f ms   min %7.1f ms   max %7.1f ms\n", what,
              values[values.size() / 2], values.front(), values.back());
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  tovrika::host::testing::useOwnDisplay();
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "host-startup-bench: no display\n");
    return 1;
  }
  std::vector<double> loaded;
  std::vector<double> drawn;
  std::vector<double> pageSide;
  for (int run = 0; run < runs; ++run) {
    tovrika::host::testing::TempFolder data;
    const auto start = Clock::now();
    tovrika::host::testing::PageWindow page(data.path());
    loaded.push_back(milliseconds(Clock::now() - start));
    const auto inPage = page.run(R"(
        await new Promise((resolve) => {
          const check = () => document.getElementById("root")?.childElementCount
              ? resolve() : requestAnimationFrame(check);
          check();
        });
        return performance.now();)");
    drawn.push_back(milliseconds(Clock::now() - start));
    pageSide.push_back(inPage.is_number() ? inPage.get<double>() : -1.0);
  }
  std::printf("start-up of the real page, %d runs:\n", runs);
  report("window made to page loaded", loaded);
  report("window made to first screen drawn", drawn);
  report("  of which inside the page (navigation on)", pageSide);
  return 0;
}
