#pragma once

#include <cstddef>
#include <cstdint>

// The compiled-in letter tables, written by core/goals/tools/make_letter_tables.py into
// letters_table.cpp. Each table is sorted by first code point for a binary search.
namespace tovrika::goals::reader::letters {

template <class Entry>
struct Table {
  const Entry* entries;
  std::size_t size;
};

// Code points at a fixed step (1, or 2 where capitals and small letters alternate) that
// all map to the code point a fixed distance away. `key` holds the first code point in its
// upper 24 bits, then the count less one (7 bits), then whether the step is 2.
struct CaseRun {
  std::uint32_t key;
  std::int32_t distance;
};

inline constexpr unsigned kRangeBits = 11;
inline constexpr unsigned kRunBits = 8;

// Letters (every letter category), decimal digits and letter numbers, as ranges: the first
// code point above kRangeBits, the length less one below.
extern const Table<std::uint32_t> kLetterRanges;
// The simple case mappings; title case only where it differs from upper case.
extern const Table<CaseRun> kLowerRuns;
extern const Table<CaseRun> kUpperRuns;
extern const Table<CaseRun> kTitleRuns;

}  // namespace tovrika::goals::reader::letters
