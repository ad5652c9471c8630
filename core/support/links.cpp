#include "support/links.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/text.h"

namespace tovrika::links {
namespace {

bool linkIsAsciiAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool linkIsDigit(char c) {
  return c >= '0' && c <= '9';
}
char linkLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A browser drops tabs and line breaks anywhere in an address, and C0 controls and spaces at
// its ends; a pasted address often carries them.
std::string linkCleaned(std::string_view text) {
  std::string trimmed = text::trim(text);
  std::size_t begin = 0;
  std::size_t end = trimmed.size();
  while (begin < end && static_cast<unsigned char>(trimmed[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(trimmed[end - 1]) <= 0x20) --end;
  std::string out;
  for (std::size_t i = begin; i < end; ++i) {
    if (trimmed[i] != '\t' && trimmed[i] != '\n' && trimmed[i] != '\r') out += trimmed[i];
  }
  return out;
}

// The length of a scheme and its colon at the start ("mailto:" gives 7), or 0 without one.
std::size_t linkSchemeLength(std::string_view text) {
  if (text.empty() || !linkIsAsciiAlpha(text[0])) return 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == ':') return i + 1;
    if (!linkIsAsciiAlpha(c) && !linkIsDigit(c) && c != '+' && c != '.' && c != '-') return 0;
  }
  return 0;
}

enum class LinkPart { kUserinfo, kPath, kQuery, kFragment };

// Which bytes each part of an address writes as %XX: controls, bytes beyond ASCII, and the
// characters that would end or confuse that part.
bool linkNeedsEncoding(unsigned char c, LinkPart part) {
  if (c < 0x20 || c > 0x7E) return true;
  const std::string_view fragmentSet = " \"<>`";
  const std::string_view querySet = " \"#<>'";
  const std::string_view pathSet = " \"#<>?`{}";
  const std::string_view userinfoSet = " \"#<>?`{}/:;=@[\\]^|";
  std::string_view set = part == LinkPart::kFragment ? fragmentSet
                         : part == LinkPart::kQuery  ? querySet
                         : part == LinkPart::kPath   ? pathSet
                                                     : userinfoSet;
  return set.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string linkEncoded(std::string_view text, LinkPart part) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (linkNeedsEncoding(c, part)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

int linkHexValue(char c) {
  if (linkIsDigit(c)) return c - '0';
  c = linkLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string linkPercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      int high = linkHexValue(text[i + 1]);
      int low = linkHexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::vector<std::string> linkSplit(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// One part of a numeric host: decimal, 0x hex or 0 octal, as browsers have always read them.
std::optional<std::uint64_t> linkIpv4Number(std::string_view part) {
  if (part.empty()) return std::nullopt;
  int base = 10;
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    base = 16;
    part.remove_prefix(2);
  } else if (part.size() >= 2 && part[0] == '0') {
    base = 8;
    part.remove_prefix(1);
  }
  if (part.empty()) return 0;
  std::uint64_t value = 0;
  for (char c : part) {
    int digit = linkHexValue(c);
    if (digit < 0 || digit >= base) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFull) return std::nullopt;  // too large for any place in the address
  }
  return value;
}

// Whether the host's last label is a number (decimal, or 0x and hex digits), so the whole host
// must read as an IPv4 address: "example.123" is refused rather than taken for a name.
bool linkEndsInNumber(const std::vector<std::string>& labels) {
  std::string last = labels.back();
  if (last.empty() && labels.size() > 1) last = labels[labels.size() - 2];
  if (last.empty()) return false;
  std::string_view digits = last;
  bool hex = last.size() >= 2 && last[0] == '0' && (last[1] == 'x' || last[1] == 'X');
  if (hex) digits.remove_prefix(2);
  for (char c : digits) {
    if (hex ? linkHexValue(c) < 0 : !linkIsDigit(c)) return false;
  }
  return true;
}

std::optional<std::string> linkIpv4(std::vector<std::string> labels) {
  if (labels.size() > 1 && labels.back().empty()) labels.pop_back();
  if (labels.size() > 4) return std::nullopt;
  std::vector<std::uint64_t> numbers;
  for (const auto& label : labels) {
    auto number = linkIpv4Number(label);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return std::nullopt;
  }
  const std::size_t count = numbers.size();
  if (numbers.back() >= (std::uint64_t{1} << (8 * (5 - count)))) return std::nullopt;
  std::uint64_t address = numbers.back();
  for (std::size_t i = 0; i + 1 < count; ++i) address += numbers[i] << (8 * (3 - i));
  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (!out.empty()) out += '.';
    out += std::to_string((address >> shift) & 0xFF);
  }
  return out;
}

// A host name as a browser keeps it: percent escapes read, letters lowered, numeric hosts
// written as four numbers. Characters no host may hold refuse the address.
std::optional<std::string> linkHost(std::string_view raw) {
  if (raw.empty()) return std::nullopt;
  // Bracketed (IPv6) hosts have no dot, so they could never pass anyway.
  if (raw.front() == '[') return std::nullopt;
  std::string host = linkPercentDecoded(raw);
  for (char& ch : host) {
    auto c = static_cast<unsigned char>(ch);
    // Names in other scripts would need their punycode form; they are refused, not guessed.
    if (c >= 0x80 || c <= 0x20 || c == 0x7F) return std::nullopt;
    if (std::string_view("#%/:<>?@[\\]^|").find(ch) != std::string_view::npos) return std::nullopt;
    ch = linkLower(ch);
  }
  if (host.empty()) return std::nullopt;
  std::vector<std::string> labels = linkSplit(host, '.');
  if (linkEndsInNumber(labels)) return linkIpv4(labels);
  return host;
}

// The path's segments with "." and ".." (also written %2e) resolved, as a browser stores it.
std::string linkPath(std::string_view raw) {
  std::string unified(raw);
  for (char& c : unified) {
    if (c == '\\') c = '/';
  }
  std::vector<std::string> segments;
  std::vector<std::string> given = linkSplit(std::string_view(unified).substr(1), '/');
  for (std::size_t i = 0; i < given.size(); ++i) {
    std::string lowered;
    for (char c : given[i]) lowered += linkLower(c);
    const bool last = i + 1 == given.size();
    if (lowered == ".." || lowered == ".%2e" || lowered == "%2e." || lowered == "%2e%2e") {
      if (!segments.empty()) segments.pop_back();
      if (last) segments.emplace_back();
    } else if (lowered == "." || lowered == "%2e") {
      if (last) segments.emplace_back();
    } else {
      segments.push_back(linkEncoded(given[i], LinkPart::kPath));
    }
  }
  std::string out;
  for (const auto& segment : segments) out += "/" + segment;
  return out.empty() ? "/" : out;
}

}  // namespace

std::optional<NormalisedLink> normaliseLink(std::string_view text) {
  std::string input = linkCleaned(text);
  if (input.empty()) return std::nullopt;
  std::size_t schemeLength = linkSchemeLength(input);
  if (schemeLength == 0) {
    input = "https://" + input;
    schemeLength = 6;
  }
  std::string scheme;
  for (std::size_t i = 0; i + 1 < schemeLength; ++i) scheme += linkLower(input[i]);
  if (scheme != "http" && scheme != "https") return std::nullopt;

  std::string_view rest = std::string_view(input).substr(schemeLength);
  // Web addresses ignore any run of slashes (either way round) before the host.
  while (!rest.empty() && (rest.front() == '/' || rest.front() == '\\')) rest.remove_prefix(1);

  std::size_t authorityEnd = rest.find_first_of("/\\?#");
  if (authorityEnd == std::string_view::npos) authorityEnd = rest.size();
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view tail = rest.substr(authorityEnd);

  std::string userinfo;
  std::size_t at = authority.rfind('@');
  if (at != std::string_view::npos) {
    std::string_view given = authority.substr(0, at);
    authority.remove_prefix(at + 1);
    std::size_t colon = given.find(':');
    std::string user = linkEncoded(given.substr(0, colon), LinkPart::kUserinfo);
    std::string password = colon == std::string_view::npos
                               ? ""
                               : linkEncoded(given.substr(colon + 1), LinkPart::kUserinfo);
    if (!user.empty() || !password.empty()) {
      userinfo = user + (password.empty() ? "" : ":" + password) + "@";
    }
  }

  std::string_view hostText = authority;
  std::string port;
  std::size_t colon = authority.find(':');
  if (colon != std::string_view::npos) {
    hostText = authority.substr(0, colon);
    std::string_view portText = authority.substr(colon + 1);
    if (!portText.empty()) {
      std::uint32_t value = 0;
      for (char c : portText) {
        if (!linkIsDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > 65535) return std::nullopt;
      }
      const std::uint32_t usual = scheme == "https" ? 443 : 80;
      if (value != usual) port = ":" + std::to_string(value);
    }
  }
  std::optional<std::string> host = linkHost(hostText);
  if (!host || host->find('.') == std::string::npos) return std::nullopt;

  std::size_t queryAt = tail.find('?');
  std::size_t fragmentAt = tail.find('#');
  if (queryAt != std::string_view::npos && fragmentAt != std::string_view::npos &&
      queryAt > fragmentAt) {
    queryAt = std::string_view::npos;  // a "?" inside the fragment belongs to it
  }
  std::size_t pathEnd = std::min(queryAt, fragmentAt);
  if (pathEnd == std::string_view::npos) pathEnd = tail.size();
  std::string path = linkPath(pathEnd == 0 ? std::string_view("/") : tail.substr(0, pathEnd));
  std::string query;
  if (queryAt != std::string_view::npos) {
    std::size_t queryEnd = fragmentAt == std::string_view::npos ? tail.size() : fragmentAt;
    query = "?" + linkEncoded(tail.substr(queryAt + 1, queryEnd - queryAt - 1), LinkPart::kQuery);
  }
  std::string fragment;
  if (fragmentAt != std::string_view::npos) {
    fragment = "#" + linkEncoded(tail.substr(fragmentAt + 1), LinkPart::kFragment);
  }

  NormalisedLink link;
  link.href = scheme + "://" + userinfo + *host + port + path + query + fragment;
  link.host = host->rfind("www.", 0) == 0 ? host->substr(4) : *host;
  return link;
}

nlohmann::json linkJson(const std::optional<std::string>& text) {
  if (!text) return nullptr;
  auto link = normaliseLink(*text);
  if (!link) return nullptr;
  return {{"href", link->href}, {"host", link->host}};
}

}  // namespace tovrika::links
