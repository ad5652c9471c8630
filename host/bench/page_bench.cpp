// What one request to tovrika:// costs: finding the file and decompressing it.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "assets/asset_table.h"
#include "scheme/page_request.h"

namespace tovrika::host {
namespace {

const EmbeddedAsset& largestAsset() {
  const auto assets = embeddedAssets();
  return *std::max_element(assets.begin(), assets.end(),
                           [](const auto& a, const auto& b) { return a.size < b.size; });
}

void serveIndex(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(respondToPageRequest("tovrika://app/index.html", embeddedAssets()));
  }
}
BENCHMARK(serveIndex);

// The largest file (the script or the core's WebAssembly) bounds how long a request can take.
void serveLargestAsset(benchmark::State& state) {
  const auto& asset = largestAsset();
  const std::string address = "tovrika://app" + std::string(asset.path);
  state.SetLabel(std::string(asset.path));
  for (auto _ : state) {
    benchmark::DoNotOptimize(respondToPageRequest(address, embeddedAssets()));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(asset.size));
}
BENCHMARK(serveLargestAsset)->Unit(benchmark::kMillisecond);

// Every file once, as the window's first load asks for them.
void serveWholePage(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& asset : embeddedAssets()) {
      auto response =
          respondToPageRequest("tovrika://app" + std::string(asset.path), embeddedAssets());
      bytes += response.body.size();
      benchmark::DoNotOptimize(response);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(serveWholePage)->Unit(benchmark::kMillisecond);

void answerNotFound(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        respondToPageRequest("tovrika://app/missing.js?v=1", embeddedAssets()));
  }
}
BENCHMARK(answerNotFound);

}  // namespace
}  // namespace tovrika::host
