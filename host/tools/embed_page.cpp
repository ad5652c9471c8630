// tovrika-embed-page PAGE_DIR OUT.cpp
//
// Packs every file of the built page into a C++ source: each file Brotli-compressed, with its
// path under the page and its content type, in a table sorted by path. The program serves the
// page from that table and never reads the disk. Hidden files and folders are left out.

#include <brotli/encode.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "assets/content_types.h"

namespace fs = std::filesystem;

namespace {

struct PageFile {
  std::string path;  // "/assets/app.js"
  fs::path source;
};

bool isHidden(const fs::path& relative) {
  return std::any_of(relative.begin(), relative.end(),
                     [](const fs::path& part) { return part.string().starts_with('.'); });
}

std::vector<PageFile> listPage(const fs::path& root) {
  std::vector<PageFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const auto relative = fs::relative(entry.path(), root);
    if (isHidden(relative)) continue;
    std::string path = "/";
    path += relative.generic_string();  // (not "/" + ...: GCC 12 at -O3 warns on that falsely)
    files.push_back({std::move(path), entry.path()});
  }
  std::sort(files.begin(), files.end(),
            [](const PageFile& a, const PageFile& b) { return a.path < b.path; });
  return files;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BrotliEncoderMode modeFor(std::string_view contentType) {
  if (contentType.starts_with("font/")) return BROTLI_MODE_FONT;
  if (contentType.starts_with("text/") || contentType.ends_with("json") ||
      contentType.ends_with("xml")) {
    return BROTLI_MODE_TEXT;
  }
  return BROTLI_MODE_GENERIC;
}

bool compress(const std::string& bytes, BrotliEncoderMode mode, std::string& out) {
  out.resize(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
  std::size_t size = out.size();
  const bool ok =
      BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, mode, bytes.size(),
                            reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                            reinterpret_cast<std::uint8_t*>(out.data())) == BROTLI_TRUE;
  out.resize(size);
  return ok;
}

// A C++ string literal holding exactly these bytes: printable ASCII as itself, the rest as
// three-digit octal escapes (always three digits, so a following digit cannot join them).
void writeLiteral(std::ostream& out, std::string_view bytes) {
  constexpr std::size_t kPerLine = 96;
  std::size_t column = 0;
  out << "    \"";
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7f && ch != '"' && ch != '\\' && ch != '?') {
      out << ch;
      column += 1;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out << escape;
      column += 4;
    }
    if (column >= kPerLine) {
      out << "\"\n    \"";
      column = 0;
    }
  }
  out << "\"";
}

std::string cppString(std::string_view text) {
  std::string quoted = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') quoted += '\\';
    quoted += ch;
  }
  return quoted + "\"";
}

}  // namespace

int packPage(const fs::path& root, const fs::path& target);

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tovrika-embed-page PAGE_DIR OUT.cpp\n";
    return 2;
  }
  try {
    return packPage(argv[1], argv[2]);
  } catch (const std::exception& failure) {
    std::cerr << "tovrika-embed-page: " << failure.what() << "\n";
    return 1;
  }
}

int packPage(const fs::path& root, const fs::path& target) {
  std::error_code error;
  if (!fs::is_regular_file(root / "index.html", error)) {
    std::cerr << "tovrika-embed-page: " << root << " has no index.html: build the page first\n";
    return 1;
  }

  std::ostringstream source;
  source << "// Packed from the page folder by tovrika-embed-page. Do not edit.\n"
         << "#include \"assets/asset_table.h\"\n\n"
         << "namespace tovrika::host {\nnamespace {\n\n";
  const auto files = listPage(root);
  std::ostringstream table;
  std::size_t index = 0;
  for (const auto& file : files) {
    const auto bytes = readAll(file.source);
    const auto type = tovrika::host::contentTypeFor(file.path);
    std::string packed;
    if (!compress(bytes, modeFor(type), packed)) {
      std::cerr << "tovrika-embed-page: could not compress " << file.source << "\n";
      return 1;
    }
    source << "// " << file.path << ": " << bytes.size() << " bytes, " << packed.size()
           << " packed\n"
           << "constexpr char kPacked" << index << "[] =\n";
    writeLiteral(source, packed);
    source << ";\n\n";
    table << "    {" << cppString(file.path) << ", " << cppString(type) << ", {kPacked" << index
          << ", " << packed.size() << "}, " << bytes.size() << "},\n";
    ++index;
  }
  source << "constexpr EmbeddedAsset kAssets[] = {\n"
         << table.str() << "};\n\n}  // namespace\n\n"
         << "std::span<const EmbeddedAsset> embeddedAssets() { return kAssets; }\n\n"
         << "}  // namespace tovrika::host\n";

  // Write through a temporary name so an interrupted build never leaves half a table.
  const auto partial = fs::path(target).concat(".partial");
  {
    std::ofstream out(partial, std::ios::binary);
    out << source.str();
    if (!out) {
      std::cerr << "tovrika-embed-page: could not write " << partial << "\n";
      return 1;
    }
  }
  fs::rename(partial, target, error);
  if (error) {
    std::cerr << "tovrika-embed-page: could not write " << target << ": " << error.message()
              << "\n";
    return 1;
  }
  return 0;
}
