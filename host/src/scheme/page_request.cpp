/*
 * Answers requests on the page scheme from the embedded asset table. assetPathOf cuts the origin,
 * query and fragment off an address, maps the root to "/index.html" and undoes percent escapes.
 * respondToPageRequest looks that path up, decompresses the asset and answers 200, 404 or 500.
 * Every answer, including the errors, passes through withPolicy and so carries the same security
 * headers.
 */
#include "scheme/page_request.h"

#include "settings.h"

namespace tovrika::host {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX escapes undone; a broken escape, or one that makes a NUL, means no such file.
std::optional<std::string> percentDecoded(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i];
      continue;
    }
    // At least two characters must follow the '%': for "%4" (size 2), i + 2 = 2 is not less than
    // 2, so no path results.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    // "%00" is refused; any other pair is combined, so "%2F" gives 2 * 16 + 15 = 47, a '/'.
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    plain += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return plain;
}

PageResponse withPolicy(PageResponse response) {
  response.headers.emplace_back("Content-Type", response.contentType);
  response.headers.emplace_back("Content-Security-Policy", std::string(kContentSecurityPolicy));
  response.headers.emplace_back("X-Content-Type-Options", "nosniff");
  return response;
}

PageResponse notFound() {
  return withPolicy({404, "Not Found", "text/plain", "Not found", {}});
}

}  // namespace

std::optional<std::string> assetPathOf(std::string_view address) {
  const std::string_view origin = kPageOrigin;
  if (!address.starts_with(origin)) return std::nullopt;
  auto rest = address.substr(origin.size());
  if (const auto end = rest.find_first_of("?#"); end != std::string_view::npos) {
    rest = rest.substr(0, end);
  }
  if (rest.empty() || rest == "/") return std::string("/index.html");
  if (!rest.starts_with('/')) return std::nullopt;  // tovrika://app.other/ or tovrika://app:1/
  // Decoding comes after the query is cut, so an escaped "%3F" stays part of the path.
  return percentDecoded(rest);
}

PageResponse respondToPageRequest(std::string_view address, std::span<const EmbeddedAsset> assets) {
  const auto path = assetPathOf(address);
  if (!path) return notFound();
  const auto* asset = findAsset(assets, *path);
  if (asset == nullptr) return notFound();
  auto bytes = decompress(*asset);
  // A failed decompression answers 500, with the failure sentence as a plain-text body.
  if (!bytes.ok()) return withPolicy({500, "Internal Error", "text/plain", bytes.error(), {}});
  return withPolicy({200, "OK", std::string(asset->contentType), std::move(bytes).value(), {}});
}

}  // namespace tovrika::host
