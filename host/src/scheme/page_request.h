#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/asset_table.h"

namespace tovrika::host {

// What the page's address scheme answers to one request.
struct PageResponse {
  int status = 200;
  std::string_view reason;
  std::string contentType;
  std::string body;
  // Every header, Content-Type included: WebKit takes the content type from here once any
  // header is set, and fetch() then sees it (instantiateStreaming insists on application/wasm).
  std::vector<std::pair<std::string_view, std::string>> headers;
};

// The asset path an address of the page names: "tovrika://app/x.js?v=1#top" gives "/x.js", the
// bare origin gives "/index.html". Addresses outside tovrika://app/ give nothing.
std::optional<std::string> assetPathOf(std::string_view address);

// The answer to a request for this address: the asset, decompressed, with its content type and
// the content-security policy; anything else is a plain not-found answer. Never reads the disk.
PageResponse respondToPageRequest(std::string_view address, std::span<const EmbeddedAsset> assets);

}  // namespace tovrika::host
