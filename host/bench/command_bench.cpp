// What a save from the page costs on the host's side: checking the message, then writing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "bridge/bridge_script.h"
#include "bridge/host_commands.h"
#include "bridge/messages.h"
#include "commands/save_to_downloads.h"
#include "support/temp_folder.h"

namespace tovrika::host {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

// A plan file of the given size, as the page would send it.
std::string planText(std::size_t bytes) {
  std::string text = "{\"goals\":[";
  while (text.size() < bytes) text += "{\"name\":\"Walk 10,000 steps a day \xe2\x9c\x93\"},";
  text += "{}]}";
  return text;
}

void checkSaveMessage(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  // In the bridge's order: a message with the key anywhere else is refused at its first member.
  const nlohmann::json args{{"filename", "tovrika-plan.json"}, {"contents", planText(size)}};
  const std::string message =
      messageOpening(kKey) + R"("save_to_downloads","args":)" + args.dump() + "}";
  if (!acceptMessage(message, kKey, "tovrika://app/index.html", hostCommands()).ok()) {
    state.SkipWithError("the message was refused");
    return;
  }
  for (auto _ : state) {
    auto call = acceptMessage(message, kKey, "tovrika://app/index.html", hostCommands());
    benchmark::DoNotOptimize(call);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(message.size()));
}
BENCHMARK(checkSaveMessage)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// Writes a plan when the name and clashes - 1 numbered copies are taken already: each taken
// name costs one refused exclusive create.
void saveWithClashes(benchmark::State& state) {
  const auto clashes = static_cast<int>(state.range(0));
  const auto contents = planText(64 << 10);
  testing::TempFolder folder;
  for (int n = 0; n < clashes; ++n) {
    const auto name = n == 0 ? std::string("plan.json") : "plan (" + std::to_string(n) + ").json";
    testing::writeFile(folder.path() / name, "taken");
  }
  const auto target =
      folder.path() /
      (clashes == 0 ? std::string("plan.json") : "plan (" + std::to_string(clashes) + ").json");
  for (auto _ : state) {
    auto saved = saveNewFile(folder.path(), "plan.json", contents);
    benchmark::DoNotOptimize(saved);
    state.PauseTiming();
    fs::remove(target);
    state.ResumeTiming();
  }
}
BENCHMARK(saveWithClashes)->Arg(0)->Arg(10)->Arg(999)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovrika::host
