#pragma once

#include <string>
#include <string_view>

namespace tovrika::host {

// The bytes as UTF-8 text: every byte that does not belong to a valid UTF-8 sequence becomes
// U+FFFD. File paths on Linux are bytes, but the page is given text.
std::string readableText(std::string_view bytes);

}  // namespace tovrika::host
