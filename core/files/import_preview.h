#pragma once

#include <string_view>

#include "plan/records.h"

namespace tovrika::files {

// What a ready import shows before anything changes: the file's plan in a few facts, and
// whether the journal and private answers on screen can be kept (offered only when the plan
// on screen is the person's own, has them, and the file has none).
plan::Json importPreview(const plan::Plan& fromFile, std::string_view fileName,
                         const plan::Plan& onScreen);

}  // namespace tovrika::files
