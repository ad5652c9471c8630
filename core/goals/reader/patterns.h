#pragma once

#include <regex>
#include <string>
#include <string_view>

// Small helpers over std::regex shared by the reader's files. Patterns are compiled once
// (function-local statics at their use) and applied to texts of at most a few hundred
// characters, which keeps the recursive matchers well inside their stack.
namespace tovrika::goals::reader {

inline std::regex compile(const std::string& pattern, bool ignoreCase = false) {
  auto flags = std::regex::ECMAScript | std::regex::optimize;
  if (ignoreCase) flags |= std::regex::icase;
  return std::regex(pattern, flags);
}

inline bool found(const std::string& text, const std::regex& re) {
  return std::regex_search(text, re);
}

// Every match replaced by what `make` returns for it, left to right, as a global replace
// with a function does.
template <class Make>
std::string replaceEach(const std::string& text, const std::regex& re, Make make) {
  std::string out;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
    const std::smatch& m = *it;
    out.append(last, m[0].first);
    out += make(m);
    last = m[0].second;
  }
  out.append(last, text.cend());
  return out;
}

// A pattern that names one of the words exactly: the words joined by "|".
template <class Words>
std::string alternatives(const Words& words) {
  std::string out;
  for (const auto& word : words) {
    if (!out.empty()) out += '|';
    out += word;
  }
  return out;
}

bool isAsciiSpace(char c);
std::string oneLineOfSpaces(
    std::string_view text);  // curly apostrophes straight, runs one space, trimmed

}  // namespace tovrika::goals::reader
