#pragma once

#include <string>
#include <string_view>

namespace tovrika::text {

// Removes white space at both ends, including the Unicode spaces a browser's trim removes.
std::string trim(std::string_view text);

// The first word of the trimmed text: everything before its first white space.
std::string firstWord(std::string_view text);

// Length as the page counts it (UTF-16 code units), so limits agree on both sides.
std::size_t length(std::string_view text);

// The first n characters as the page counts them, never splitting a character.
std::string cut(std::string_view text, std::size_t n);

// Lower case for ASCII letters; other characters unchanged.
std::string lower(std::string_view text);

// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing past U+10FFFF. The same that a JSON string must be.
bool validUtf8(std::string_view text);

}  // namespace tovrika::text
