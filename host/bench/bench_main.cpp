// Prints what the program carries, then runs the benchmarks.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "assets/asset_table.h"

int main(int argc, char** argv) {
  std::size_t size = 0;
  std::size_t packed = 0;
  const auto assets = tovrika::host::embeddedAssets();
  for (const auto& asset : assets) {
    size += asset.size;
    packed += asset.compressed.size();
  }
  // The packed share is the Brotli bytes as a percentage of the decompressed bytes, so 250 of 1000
  // prints 25%; an empty table prints 0% instead of dividing by zero.
  std::printf("page carried: %zu files, %zu bytes, %zu bytes packed with Brotli (%.0f%%)\n",
              assets.size(), size, packed,
              size > 0 ? 100.0 * static_cast<double>(packed) / static_cast<double>(size) : 0.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
