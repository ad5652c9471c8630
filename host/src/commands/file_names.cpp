#include "commands/file_names.h"

namespace tovrika::host {

namespace {

struct CodePoints {
  char32_t first;
  char32_t last;
};

// Control characters (C0, DEL and C1), which terminals and file managers may act on instead of
// showing, and the marks that change the direction of text around them, which can make a name
// read as another (a right-to-left override turns "plan\u202Enosj.exe" into "planexe.json").
constexpr CodePoints kNotInNames[] = {
    {0x00, 0x1f}, {0x7f, 0x9f}, {0x200e, 0x200f}, {0x202a, 0x202e}, {0x2066, 0x2069},
};

bool isContinuation(unsigned char byte) {
  return (byte & 0xc0U) == 0x80U;
}

// Every character above lies below U+10000, so only sequences of one to three bytes are read;
// any other byte is passed over on its own.
bool holdsCharacterNotInNames(std::string_view name) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(name[i]); };
  for (std::size_t i = 0; i < name.size();) {
    char32_t point = 0;
    std::size_t length = 1;
    if (at(i) < 0x80) {
      point = at(i);
    } else if (at(i) >= 0xc2 && at(i) <= 0xdf && i + 1 < name.size() && isContinuation(at(i + 1))) {
      point = ((at(i) & 0x1fU) << 6U) | (at(i + 1) & 0x3fU);
      length = 2;
    } else if (at(i) >= 0xe0 && at(i) <= 0xef && i + 2 < name.size() && isContinuation(at(i + 1)) &&
               isContinuation(at(i + 2))) {
      point = ((at(i) & 0x0fU) << 12U) | ((at(i + 1) & 0x3fU) << 6U) | (at(i + 2) & 0x3fU);
      length = 3;
    } else {
      ++i;
      continue;
    }
    for (const auto& range : kNotInNames) {
      if (point >= range.first && point <= range.last) return true;
    }
    i += length;
  }
  return false;
}

}  // namespace

std::optional<std::string> lastComponent(std::string_view wanted) {
  if (holdsCharacterNotInNames(wanted)) return std::nullopt;
  // "." components say nothing ("a/." names a), so the last component is the last one that is
  // neither empty nor "."; when that is "..", there is no file name.
  std::string_view last;
  std::size_t start = 0;
  while (start <= wanted.size()) {
    auto end = wanted.find('/', start);
    if (end == std::string_view::npos) end = wanted.size();
    const auto part = wanted.substr(start, end - start);
    if (!part.empty() && part != ".") last = part;
    start = end + 1;
  }
  if (last.empty() || last == "..") return std::nullopt;
  return std::string(last);
}

std::string numberedName(std::string_view name, int n) {
  const auto number = " (" + std::to_string(n) + ")";
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(name) + number;
  return std::string(name.substr(0, dot)) + number + std::string(name.substr(dot));
}

}  // namespace tovrika::host
