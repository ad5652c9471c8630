#include "commands/file_names.h"

namespace tovrika::host {

std::optional<std::string> lastComponent(std::string_view wanted) {
  if (wanted.find('\0') != std::string_view::npos) return std::nullopt;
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
