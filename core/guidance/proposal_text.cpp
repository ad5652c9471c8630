/*
 * Small text helpers shared by the proposal kinds: a normalised form of a text, number words, and
 * a capitalised first letter.
 */
#include "guidance/proposal_text.h"

#include "goals/library/library.h"

namespace tovrika::guidance {

std::string normalisedText(std::string_view text) {
  return goals::normalisedName(text);
}

std::string countWord(int n) {
  static const char* const kWords[] = {"no", "one", "two", "three", "four", "five", "six"};
  // Zero to six are spelled out as words, and any other number, including a negative one, is
  // written as digits.
  if (n >= 0 && n <= 6) return kWords[n];
  return std::to_string(n);
}

std::string capitalised(std::string text) {
  // Only an ASCII lowercase first letter is changed. Any other first character is left as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace tovrika::guidance
