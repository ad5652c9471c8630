/*
 * Maps a file name's extension to the content type that the page's files are served with.
 */
#include "assets/content_types.h"

#include <array>
#include <utility>

namespace tovrika::host {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kTypes{{
    {".html", "text/html"},
    {".js", "text/javascript"},
    {".mjs", "text/javascript"},
    {".css", "text/css"},
    {".json", "application/json"},
    {".map", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".wasm", "application/wasm"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".webp", "image/webp"},
    {".ico", "image/x-icon"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".ttf", "font/ttf"},
    {".txt", "text/plain"},
}};

}  // namespace

std::string_view contentTypeFor(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  const auto slash = fileName.rfind('/');
  // A dot before the last slash belongs to a folder name, as in "/v1.2/readme", so that name has
  // no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return "application/octet-stream";
  }
  // The extension keeps its dot, so "/a/INDEX.HTML" yields ".HTML", which is then compared with
  // ".html".
  const auto extension = fileName.substr(dot);
  for (const auto& [known, type] : kTypes) {
    if (extension.size() == known.size()) {
      bool same = true;
      for (std::size_t i = 0; i < known.size() && same; ++i) {
        const char c = extension[i];
        // Only ASCII capitals are folded to lower case; the table's entries are already lower
        // case.
        same = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == known[i];
      }
      if (same) return type;
    }
  }
  // An unknown extension falls back to a generic byte stream, as a name without an extension does.
  return "application/octet-stream";
}

}  // namespace tovrika::host
