/*
 * Decodes UTF-8 one code point at a time and answers letter and case questions from the packed,
 * sorted tables in letters_table.h, with ASCII answered inline before any table is searched. Every
 * text walk steps by the size decodeAt reports, which is at least 1, so malformed bytes are
 * stepped over one at a time. A malformed byte decodes to kNoCharacter, which the lookups treat as
 * no letter and as its own case. The text functions copy unchanged characters as their original
 * bytes and re-encode only changed ones with append.
 */
#include "goals/reader/letters.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "goals/reader/letters_table.h"

namespace tovrika::goals::reader::letters {
namespace {

// The cast makes bytes from 0x80 up compare as 128 to 255, whether or not char is signed.
unsigned char byteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// The last entry whose first code point is at most c, or null.
template <class Entry, class First>
const Entry* lastStartingAtOrBefore(const Table<Entry>& table, char32_t c, First first) {
  const Entry* end = table.entries + table.size;
  // upper_bound finds the first entry whose first code point is above c, so the entry before it is
  // the last one starting at or before c. For firsts 0x100 and 0x200 and c = 0x150, it lands on
  // 0x200 and 0x100 is returned. If c is below every first, it lands on the first entry and null
  // is returned. The table must be sorted by first code point.
  const Entry* it = std::upper_bound(
      table.entries, end, c, [&](char32_t value, const Entry& e) { return value < first(e); });
  return it == table.entries ? nullptr : it - 1;
}

// The code point c maps to, when a run holds c (a title-case run may map c to itself).
bool findMapping(const Table<CaseRun>& runs, char32_t c, char32_t& to) {
  const CaseRun* run =
      lastStartingAtOrBefore(runs, c, [](const CaseRun& r) { return r.key >> kRunBits; });
  if (!run) return false;
  // Decodes the key: the upper 24 bits are the first code point, bits 1 to 7 hold the count less
  // one (1 to 128 members), and bit 0 chooses a step of 2. For a run from 0x100 with step 2 and
  // count 24, c = 0x104 gives offset 4 and member 2, which maps; c = 0x105 has an odd offset and
  // does not. The offset is never negative because the run starts at or before c.
  const char32_t first = run->key >> kRunBits;
  const char32_t count = ((run->key >> 1) & 0x7F) + 1;
  const char32_t step = (run->key & 1) ? 2 : 1;
  const char32_t offset = c - first;
  if (offset % step != 0 || offset / step >= count) return false;
  // The distance is signed and is added in 64 bits, so a negative distance lowers c rather than
  // wrapping.
  to = static_cast<char32_t>(static_cast<std::int64_t>(c) + run->distance);
  return true;
}

char32_t mapped(const Table<CaseRun>& runs, char32_t c) {
  char32_t to = c;
  findMapping(runs, c, to);
  return to;
}

// A character counts as cased when either simple mapping changes it. So 0, the start value in
// lowerText, and kNoCharacter both count as uncased.
bool isCased(char32_t c) {
  return lowerOf(c) != c || upperOf(c) != c;
}

// The byte count is chosen by the thresholds 0x80, 0x800 and 0x10000. For example, U+03C2 becomes
// 0xC0|0x0F = 0xCF, then 0x80|0x02 = 0x82.
void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The first character replaced by `change` of it; a malformed first byte stays as it is.
template <class Change>
std::string firstChanged(std::string text, Change change) {
  // The text comes back untouched when it is empty, when its first byte is malformed, or when the
  // change leaves the character as it is. Otherwise only the first character's bytes are replaced,
  // and the new encoding may differ in length from the old.
  if (text.empty()) return text;
  std::size_t size = 1;
  const char32_t c = decodeAt(text, 0, size);
  if (c == kNoCharacter) return text;
  const char32_t to = change(c);
  if (to == c) return text;
  std::string first;
  append(first, to);
  return text.replace(0, size, first);
}

}  // namespace

char32_t decodeAt(std::string_view text, std::size_t i, std::size_t& size) {
  // Setting size to 1 before any check means every failure path reports a length of 1.
  size = 1;
  const unsigned char lead = byteAt(text, i);
  if (lead < 0x80) return lead;
  // The second byte's allowed range narrows for the leads that could otherwise spell an
  // overlong form, a surrogate or a code point past U+10FFFF.
  std::size_t need = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t c = 0;
  // C0 and C1 are not accepted as leads, because they could only begin overlong two-byte forms.
  // Bare continuation bytes 80 to BF and leads F5 to FF fall through to kNoCharacter.
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    c = lead & 0x0F;
    // E0 needs a second byte from A0, which excludes overlong forms. ED allows a second byte only
    // up to 9F, which excludes the surrogates D800 to DFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    c = lead & 0x07;
    // F0 needs a second byte from 90, which excludes overlong forms. F4 allows one only up to 8F,
    // which keeps the result at or below U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kNoCharacter;
  }
  // Counts the bytes left after the lead; i must be below text.size(), as every caller's loop
  // ensures.
  if (need > text.size() - i - 1) return kNoCharacter;
  for (std::size_t k = 1; k <= need; ++k) {
    const unsigned char next = byteAt(text, i + k);
    if (k == 1 ? (next < low || next > high) : (next < 0x80 || next > 0xBF)) return kNoCharacter;
    // For "é", bytes C3 A9: the lead gives c = 3 and need = 1, then c = (3 << 6) | 0x29 = 0xE9,
    // and size becomes 2.
    c = (c << 6) | (next & 0x3F);
  }
  size = need + 1;
  return c;
}

bool isLetterOrDigit(char32_t c) {
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }
  if (c == kNoCharacter) return false;
  const std::uint32_t* range = lastStartingAtOrBefore(
      kLetterRanges, c, [](std::uint32_t r) -> char32_t { return r >> kRangeBits; });
  if (!range) return false;
  const char32_t first = *range >> kRangeBits;
  // Each range is packed as its first code point shifted up by 11 bits, with its length less one
  // in the low 11 bits. For a range from 0x100 of length 5, c = 0x103 gives 3 < 5, a letter; c =
  // 0x105 gives 5, which is not.
  const char32_t length = (*range & ((1u << kRangeBits) - 1)) + 1;
  return c - first < length;
}

char32_t lowerOf(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  // kNoCharacter is returned before any table search, so a malformed byte keeps its own value.
  return c == kNoCharacter ? c : mapped(kLowerRuns, c);
}

char32_t upperOf(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
  return c == kNoCharacter ? c : mapped(kUpperRuns, c);
}

char32_t titleOf(char32_t c) {
  if (c < 0x80) return upperOf(c);
  char32_t title = c;
  // The title runs hold only the characters whose title case differs from upper case, so every
  // other character falls back to upperOf.
  return findMapping(kTitleRuns, c, title) ? title : upperOf(c);
}

bool hasLetterOrDigit(std::string_view text) {
  // decodeAt rewrites size on each call, so the loop advances one character at a time.
  for (std::size_t i = 0, size = 1; i < text.size(); i += size) {
    if (isLetterOrDigit(decodeAt(text, i, size))) return true;
  }
  return false;
}

std::string lowerText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // before holds the previous original code point. It starts at 0, which is uncased, so a sigma at
  // the very start of the text is never taken for the end of a word.
  char32_t before = 0;
  for (std::size_t i = 0, size = 1; i < text.size(); i += size) {
    const char32_t c = decodeAt(text, i, size);
    char32_t to = lowerOf(c);
    if (c == 0x03A3 && isCased(before)) {
      // Greek writes sigma at the end of a word as ς: the word ends where no letter with
      // case follows.
      std::size_t nextSize = 1;
      // Only the single next character is looked at. The sigma in "ΟΔΟΣ" has a cased Ο before it
      // and nothing after, so it becomes ς, while a lone "Σ" becomes σ.
      const bool casedNext = i + size < text.size() && isCased(decodeAt(text, i + size, nextSize));
      if (!casedNext) to = 0x03C2;
    }
    if (to == c) {
      // Unchanged characters, malformed bytes among them, are copied as their original bytes.
      out.append(text.substr(i, size));
    } else {
      append(out, to);
    }
    before = c;
  }
  return out;
}

std::string firstCapitalised(std::string text) {
  return firstChanged(std::move(text), titleOf);
}

std::string firstLowered(std::string text) {
  return firstChanged(std::move(text), lowerOf);
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0, size = 1; i < text.size(); i += size) {
    // Only the size is used, so each malformed byte counts as one character.
    decodeAt(text, i, size);
    ++count;
  }
  return count;
}

bool isAllCapitals(std::string_view text) {
  bool capital = false;
  for (std::size_t i = 0, size = 1; i < text.size(); i += size) {
    const char32_t c = decodeAt(text, i, size);
    // Fails at the first character that upper case would change. The text passes only if some
    // character is changed by lower case, so "NASA" is true while "123" and the empty string are
    // false.
    if (upperOf(c) != c) return false;
    if (lowerOf(c) != c) capital = true;
  }
  return capital;
}

}  // namespace tovrika::goals::reader::letters
