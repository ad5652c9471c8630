/*
 * Looks up and unpacks the page files that are compiled into the program.
 */
#include "assets/asset_table.h"

#include <brotli/decode.h>

#include <algorithm>

namespace tovrika::host {

const EmbeddedAsset* findAsset(std::span<const EmbeddedAsset> assets, std::string_view path) {
  // This is a binary search by path, so the table must stay sorted by path; the equality check
  // below rejects a near miss.
  const auto found = std::lower_bound(
      assets.begin(), assets.end(), path,
      [](const EmbeddedAsset& asset, std::string_view p) { return asset.path < p; });
  if (found == assets.end() || found->path != path) return nullptr;
  return &*found;
}

Result<std::string> decompress(const EmbeddedAsset& asset) {
  std::string bytes(asset.size, '\0');
  std::size_t written = bytes.size();
  const auto status = BrotliDecoderDecompress(
      asset.compressed.size(), reinterpret_cast<const std::uint8_t*>(asset.compressed.data()),
      &written, reinterpret_cast<std::uint8_t*>(bytes.data()));
  // A size mismatch also counts as damage, since the buffer was sized from the stored size.
  if (status != BROTLI_DECODER_RESULT_SUCCESS || written != asset.size) {
    return Failure{"The page file " + std::string(asset.path) + " is damaged inside the program."};
  }
  return bytes;
}

}  // namespace tovrika::host
