#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "plan/records.h"
#include "support/result.h"

namespace tovrika::files {

// Far above any plan local storage can hold, and low enough that reading one in the page's
// WebAssembly memory cannot run out of it.
inline constexpr std::size_t kLargestImport = 32u * 1024u * 1024u;

// A plan file's text as a plan ready to put in place of the current one (checked, its gaps
// filled from a new plan and brought up to date), or the sentence that refuses it. Every
// refusal ends "Nothing was changed.": nothing here touches the session's plan.
Result<plan::Json> checkImportText(std::string_view text);

}  // namespace tovrika::files
