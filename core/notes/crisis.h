#pragma once

#include <array>
#include <string>
#include <string_view>

// The words that suggest a person may harm themselves, and the card shown when a journal
// entry or a Getting Started answer holds them.
namespace tovrika::notes {

// Matched as whole words, in any letter case: "kill myself" is found in "I could kill myself"
// but not in "I want to upskill myself", and "want to die" not in "I want to diet". Hyphens,
// punctuation and runs of white space between the words do not matter ("self-harm" is
// "self harm"); a typographic apostrophe is read as a plain one; a phrase's last word may
// be plural or possessive ("suicides").
extern const std::array<std::string_view, 20> kCrisisPhrases;

// Whether the text holds any of the crisis phrases. Empty text never does.
bool isCrisisText(std::string_view text);

struct SupportCard {
  std::string heading;  // shown in bold
  std::string body;
  std::string footnote;  // small and muted
};

const SupportCard& supportCard();

}  // namespace tovrika::notes
