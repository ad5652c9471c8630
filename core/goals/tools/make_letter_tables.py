#!/usr/bin/env python3
"""Writes the reader's compiled-in letter tables from the Unicode character database.

Usage: make_letter_tables.py [UNICODE_DATA] [CORE_DIR]

UNICODE_DATA defaults to /usr/share/unicode/UnicodeData.txt (Debian's unicode-data
package); CORE_DIR defaults to the core folder this script lives in. Writes
CORE_DIR/goals/reader/letters_table.cpp. Nothing is fetched: the build uses the written
table, so only someone moving to a newer Unicode needs the database and this script.

The tables:
- letters and digits: every code point of a letter category (Lu, Ll, Lt, Lm, Lo), a
  decimal digit (Nd) or a letter number (Nl), as ranges. A word without any of these (a
  dash, an emoji, a fraction, an ellipsis, a lone quote) is no word of a name.
- the simple lower-case, upper-case and title-case mappings (one code point to one), as
  runs: code points at a fixed step (1, or 2 where capitals and small letters alternate)
  that all move by the same distance. Title case is stored only where it differs from
  upper case (the digraphs such as "Dž", and Georgian, whose small letters have capitals
  but start a sentence as they are).
"""

import os
import shutil
import subprocess
import sys

RANGE_BITS = 11  # a range entry holds its first code point and its length less one
RUN_BITS = 8  # a run entry holds its first code point, its count less one and its step


def fail(message):
    sys.exit("make_letter_tables: " + message)


def read(path):
    """Categories of every assigned code point and the three simple case mappings."""
    categories = {}
    upper, lower, title = {}, {}, {}
    first = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            if len(fields) != 15:
                fail("unexpected line: " + line)
            cp = int(fields[0], 16)
            name, category = fields[1], fields[2]
            # Large blocks (CJK, Hangul) are written as their first and last code point.
            if name.endswith(", First>"):
                first = cp
                continue
            if name.endswith(", Last>"):
                for c in range(first, cp + 1):
                    categories[c] = category
                continue
            categories[cp] = category
            for table, field in ((upper, 12), (lower, 13), (title, 14)):
                if fields[field]:
                    table[cp] = int(fields[field], 16)
    return categories, upper, lower, title


def ranges_of(code_points):
    """Sorted code points as (first, length) ranges no longer than a range entry holds."""
    out = []
    for cp in sorted(code_points):
        if out and out[-1][0] + out[-1][1] == cp and out[-1][1] < (1 << RANGE_BITS):
            out[-1] = (out[-1][0], out[-1][1] + 1)
        else:
            out.append((cp, 1))
    return out


def runs_of(mapping):
    """A mapping as (first, count, step, distance) runs over its sorted code points.

    A run takes the next mapped code point while it lies one step further on and moves by
    the same distance, so runs never interleave: a code point between two of a run's
    members at step 2 is not mapped at all.
    """
    items = sorted((cp, to - cp) for cp, to in mapping.items())
    out = []
    i = 0
    while i < len(items):
        cp, distance = items[i]
        step = 1
        if i + 1 < len(items) and items[i + 1][1] == distance and items[i + 1][0] - cp in (1, 2):
            step = items[i + 1][0] - cp
        count = 1
        while (
            i + count < len(items)
            and count < (1 << (RUN_BITS - 1))
            and items[i + count] == (cp + count * step, distance)
        ):
            count += 1
        out.append((cp, count, step, distance))
        i += count
    return out


def check(mapping, runs):
    """Every mapped code point found again from the runs, and nothing else."""
    found = {}
    for cp, count, step, distance in runs:
        for k in range(count):
            found[cp + k * step] = cp + k * step + distance
    if found != mapping:
        fail("runs do not give the mapping back")


def range_entries(ranges):
    return ["0x%08X" % (cp << RANGE_BITS | (length - 1)) for cp, length in ranges]


def run_entries(runs):
    return [
        "{0x%08X, %d}" % (cp << RUN_BITS | (count - 1) << 1 | (1 if step == 2 else 0), distance)
        for cp, count, step, distance in runs
    ]


def array(kind, name, entries):
    return ["const %s %s[] = {" % (kind, name), "    " + ", ".join(entries) + ",", "};", ""]


def write(path, source, categories, upper, lower, title):
    letters = [cp for cp, c in categories.items() if c[0] == "L" or c in ("Nd", "Nl")]
    ranges = ranges_of(letters)
    title_only = {cp: to for cp, to in title.items() if upper.get(cp) != to}
    runs = {"kToLower": runs_of(lower), "kToUpper": runs_of(upper), "kToTitle": runs_of(title_only)}
    check(lower, runs["kToLower"])
    check(upper, runs["kToUpper"])
    check(title_only, runs["kToTitle"])
    out = [
        "// Generated by core/goals/tools/make_letter_tables.py from the Unicode character",
        "// database (%s); run the tool again rather than editing this file." % source,
        "",
        '#include "goals/reader/letters_table.h"',
        "",
        "namespace tovrika::goals::reader::letters {",
        "",
    ]
    out += array("std::uint32_t", "kLettersAndDigits", range_entries(ranges))
    for name, entries in runs.items():
        out += array("CaseRun", name, run_entries(entries))
    out += [
        "const Table<std::uint32_t> kLetterRanges = {kLettersAndDigits, %d};" % len(ranges),
        "const Table<CaseRun> kLowerRuns = {kToLower, %d};" % len(runs["kToLower"]),
        "const Table<CaseRun> kUpperRuns = {kToUpper, %d};" % len(runs["kToUpper"]),
        "const Table<CaseRun> kTitleRuns = {kToTitle, %d};" % len(runs["kToTitle"]),
        "",
        "}  // namespace tovrika::goals::reader::letters",
        "",
    ]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/UnicodeData.txt"
    core = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "../..")
    if not os.path.exists(data):
        fail(data + " not found (Debian: apt-get install unicode-data)")
    version = "UnicodeData.txt"
    readme = os.path.join(os.path.dirname(data), "ReadMe.txt")
    if os.path.exists(readme):
        with open(readme, encoding="utf-8") as f:
            for line in f:
                if "Version" in line and "of the Unicode Standard" in line:
                    version = "Unicode " + line.split("Version")[1].split()[0]
                    break
    path = os.path.join(core, "goals/reader/letters_table.cpp")
    write(path, version, *read(data))
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", path], check=True)


if __name__ == "__main__":
    main()
