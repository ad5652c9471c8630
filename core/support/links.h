#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Web addresses a person types beside a step, a note or a to-do: "nhs.uk/walking" should open,
// "localhost" or "ftp://…" should not, and what is shown is the site, not the whole address.
namespace tovrika::links {

struct NormalisedLink {
  std::string href;  // the whole address, written as a browser writes it
  std::string host;  // the host name without a leading "www."
  bool operator==(const NormalisedLink&) const = default;
};

// Trimmed; empty gives none. Without a scheme, "https://" goes in front. Parsed as a browser
// parses an address (scheme, user, host, port, path, query, fragment); only http and https
// addresses whose host has a dot are kept.
std::optional<NormalisedLink> normaliseLink(std::string_view text);

// {"href", "host"} or null, as the views hand a link to the page.
nlohmann::json linkJson(const std::optional<std::string>& text);

}  // namespace tovrika::links
