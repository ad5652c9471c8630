#pragma once

#include <string>
#include <string_view>

// Small wording helpers the planning helper shares between its kinds of proposal.
namespace tovrika::guidance {

// The form in which two step texts are compared: "Walk  today!" and "walk today" are one step.
std::string normalisedText(std::string_view text);

// "no", "one" to "six", then digits.
std::string countWord(int n);

// The text with its first letter made a capital.
std::string capitalised(std::string text);

}  // namespace tovrika::guidance
