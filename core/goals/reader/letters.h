#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Letters of every script: which characters are letters or digits, and letter case. People
// write goals in their own language, so a name's capital or a shouted sentence is not only
// A to Z. Case follows Unicode's simple (one character to one) mappings; text is UTF-8, and
// a malformed byte is a character of its own that is no letter and keeps its case.
namespace tovrika::goals::reader::letters {

// The code point that starts at byte i and its length in bytes. A byte that does not begin
// a well-formed character gives kNoCharacter and a length of 1, so a walk over any bytes
// always moves on.
inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;
char32_t decodeAt(std::string_view text, std::size_t i, std::size_t& size);

bool isLetterOrDigit(char32_t c);
char32_t lowerOf(char32_t c);
char32_t upperOf(char32_t c);
// The form that begins a sentence: upper case, except for digraphs ("Dž") and scripts
// whose capitals are not used at a sentence's start (Georgian).
char32_t titleOf(char32_t c);

// Whether any character of the text is a letter or a digit.
bool hasLetterOrDigit(std::string_view text);

// Every letter in lower case. A capital sigma at the end of a word becomes the final form.
std::string lowerText(std::string_view text);

// The first character in title case, or in lower case; the rest unchanged.
std::string firstCapitalised(std::string text);
std::string firstLowered(std::string text);

// The number of characters (code points; a malformed byte counts as one).
std::size_t characterCount(std::string_view text);

// Whether the text has a capital and no letter that upper case would change: a shouted
// sentence or an abbreviation. Letters without case (and ß, which has no single capital)
// do not count either way.
bool isAllCapitals(std::string_view text);

}  // namespace tovrika::goals::reader::letters
