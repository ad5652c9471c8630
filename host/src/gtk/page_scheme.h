#pragma once

#include <webkit2/webkit2.h>

#include <span>

#include "assets/asset_table.h"

namespace tovrika::host {

// Serves the embedded page on tovrika:// in this web context. The scheme is registered as
// secure (local storage needs a secure context) and CORS-enabled (module scripts need it).
void servePage(WebKitWebContext* context, std::span<const EmbeddedAsset> assets);

}  // namespace tovrika::host
