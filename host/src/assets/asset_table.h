#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "result.h"

namespace tovrika::host {

// One file of the page, stored Brotli-compressed inside the program.
struct EmbeddedAsset {
  std::string_view path;         // "/index.html", "/assets/index-1a2b.js"
  std::string_view contentType;  // "text/html", "application/wasm"
  std::string_view compressed;   // Brotli stream
  std::size_t size;              // bytes once decompressed
};

// The page the program carries, sorted by path. Defined by the source that the build packs
// from the page folder (tools/embed_page.cpp).
std::span<const EmbeddedAsset> embeddedAssets();

// The asset stored under exactly this path, or nullptr.
const EmbeddedAsset* findAsset(std::span<const EmbeddedAsset> assets, std::string_view path);

// The asset's bytes as they were before packing.
Result<std::string> decompress(const EmbeddedAsset& asset);

}  // namespace tovrika::host
