/*
 * Text helpers that walk UTF-8 one code point at a time: decode reads a code point and its byte
 * length, isSpace classifies it, and trim, firstWord, length and cut build on that pair, while
 * lower and validUtf8 work byte by byte. Malformed bytes never stop a walk, because decode counts
 * each one as a one-byte character, so every loop always advances. length and cut count a code
 * point above U+FFFF as two units, matching a UTF-16 count.
 */
#include "support/text.h"

#include <cstdint>

namespace tovrika::text {
namespace {

// Decodes the code point at i and its byte length; a bad byte counts as one character.
std::uint32_t decode(std::string_view s, std::size_t i, std::size_t& size) {
  auto byte = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the sequence length: 110xxxxx two, 1110xxxx three, 11110xxx
  // four. A continuation byte or any other byte counts as one. Continuation bytes are not checked
  // here; strict checking is left to validUtf8.
  std::size_t need = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3
                                  : (byte >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off at the end of the text falls back to a single byte, so the read never
  // passes s.size().
  if (i + need > s.size()) need = 1;
  size = need;
  if (need == 1) return byte;
  // Keeps only the lead byte's payload bits: for need 3, 0xFF >> 4 is 0x0F, the low four bits of
  // 1110xxxx.
  std::uint32_t cp = byte & (0xFF >> (need + 1));
  for (std::size_t k = 1; k < need; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

bool isSpace(std::uint32_t cp) {
  switch (cp) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
      return true;
    default:
      // The run U+2000 to U+200A covers the remaining typographic spaces.
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

}  // namespace

std::string trim(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size()) {
    std::size_t size = 1;
    if (!isSpace(decode(s, begin, size))) break;
    begin += size;
  }
  // end marks the byte just past the last non-space character. It stays at begin when nothing
  // after begin is a non-space, which gives an empty result.
  std::size_t end = begin;
  for (std::size_t i = begin; i < s.size();) {
    std::size_t size = 1;
    bool space = isSpace(decode(s, i, size));
    i += size;
    if (!space) end = i;
  }
  return std::string(s.substr(begin, end - begin));
}

std::string firstWord(std::string_view s) {
  const std::string trimmed = trim(s);
  for (std::size_t i = 0; i < trimmed.size();) {
    std::size_t size = 1;
    // The text is already trimmed, so the first space found here ends a non-empty word.
    if (isSpace(decode(trimmed, i, size))) return trimmed.substr(0, i);
    i += size;
  }
  return trimmed;
}

std::size_t length(std::string_view s) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t size = 1;
    // A code point above U+FFFF takes a surrogate pair in UTF-16, hence two units. A stray byte
    // counts as one.
    units += decode(s, i, size) > 0xFFFF ? 2 : 1;
    i += size;
  }
  return units;
}

std::string cut(std::string_view s, std::size_t n) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t size = 1;
    std::size_t width = decode(s, i, size) > 0xFFFF ? 2 : 1;
    // Stops before a character that would pass n. With n 1 and a four-byte character first, its
    // width 2 exceeds 1, so the result is empty rather than half a pair.
    if (units + width > n) break;
    units += width;
    i += size;
  }
  return std::string(s.substr(0, i));
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto byte = static_cast<unsigned char>(s[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    // The allowed range of the second byte narrows for the leads that could otherwise spell
    // an overlong form, a surrogate or a code point past U+10FFFF.
    std::size_t need = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
      need = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      need = 2;
      // E0 with a second byte below A0 would encode a code point under U+0800 in three bytes
      // (overlong). ED above 9F would reach the surrogates U+D800 to U+DFFF.
      if (byte == 0xE0) low = 0xA0;
      if (byte == 0xED) high = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      need = 3;
      // F0 below 90 would be overlong, and F4 above 8F would go past U+10FFFF.
      if (byte == 0xF0) low = 0x90;
      if (byte == 0xF4) high = 0x8F;
    } else {
      // Continuation bytes, C0 and C1 (always overlong) and F5 to FF never lead a sequence.
      return false;
    }
    // Compared against the bytes left rather than computing i + need; since i < s.size() here, the
    // subtraction cannot wrap.
    if (need > s.size() - i - 1) return false;
    for (std::size_t k = 1; k <= need; ++k) {
      auto next = static_cast<unsigned char>(s[i + k]);
      if (k == 1 ? (next < low || next > high) : (next < 0x80 || next > 0xBF)) return false;
    }
    i += need + 1;
  }
  return true;
}

}  // namespace tovrika::text
