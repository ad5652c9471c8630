#pragma once

#include <string>
#include <string_view>
#include <vector>

// The wording half of reading a goal sentence: the sentence without its lead-in ("I want
// to"), a short name cut at a natural break, and the person's own words as a want.
namespace tovrika::goals::reader {

// At most this many characters (as the page counts them) are read from a sentence.
inline constexpr std::size_t kLongestSentence = 240;

std::string cleanSentence(std::string_view raw);
std::string goalName(const std::string& cleaned);
std::string goalWant(const std::string& cleaned);
std::vector<std::string> shortenWords(const std::vector<std::string>& words, std::size_t n);

}  // namespace tovrika::goals::reader
