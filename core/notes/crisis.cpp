#include "notes/crisis.h"

#include <algorithm>
#include <vector>

namespace tovrika::notes {

const std::array<std::string_view, 20> kCrisisPhrases = {
    "kill myself",      "killing myself",    "end my life",     "ending my life",
    "take my own life", "suicide",           "suicidal",        "want to die",
    "wish i was dead",  "wish i were dead",  "better off dead", "better off without me",
    "hurt myself",      "hurting myself",    "harm myself",     "self harm",
    "self-harm",        "no reason to live", "can't go on",     "cannot go on",
};

namespace {

using CrisisWords = std::vector<std::string>;

// The code point starting at text[i] and its length in bytes; a stray byte stands alone.
std::pair<char32_t, std::size_t> crisisCodePoint(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (i + size > text.size()) return {lead, 1};
  char32_t cp = size == 1 ? lead : lead & (0x3F >> (size - 1));
  for (std::size_t k = 1; k < size; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {lead, 1};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return {cp, size};
}

bool isCrisisApostrophe(char32_t cp) {
  return cp == U'\'' || cp == U'\u2018' || cp == U'\u2019' || cp == U'\u02BC';
}

// Spaces, dashes, quotation marks and other punctuation outside ASCII part words too; any
// other character beyond ASCII (accented letters, other scripts) belongs to its word.
bool isCrisisSeparator(char32_t cp) {
  if (cp < 0x80) {
    return !((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9'));
  }
  return (cp >= 0xA0 && cp <= 0xBF) || (cp >= 0x2000 && cp <= 0x206F) || cp == 0x3000 ||
         cp == 0xFEFF;
}

// The text's words in lower case, apostrophes kept inside a word ("can't") and dropped at
// its ends ('quoted').
CrisisWords crisisWordsOf(std::string_view text) {
  CrisisWords words;
  std::string word;
  auto finish = [&] {
    std::size_t first = word.find_first_not_of('\'');
    std::size_t last = word.find_last_not_of('\'');
    if (first != std::string::npos) words.push_back(word.substr(first, last - first + 1));
    word.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    auto [cp, size] = crisisCodePoint(text, i);
    if (isCrisisApostrophe(cp)) {
      word += '\'';
    } else if (isCrisisSeparator(cp)) {
      finish();
    } else if (cp >= 'A' && cp <= 'Z') {
      word += static_cast<char>(cp - 'A' + 'a');
    } else {
      word.append(text.substr(i, size));
    }
    i += size;
  }
  finish();
  return words;
}

const std::vector<CrisisWords>& crisisPhraseWords() {
  static const std::vector<CrisisWords> all = [] {
    std::vector<CrisisWords> out;
    for (std::string_view phrase : kCrisisPhrases) out.push_back(crisisWordsOf(phrase));
    return out;
  }();
  return all;
}

// The phrase's last word may also be written plural or possessive ("suicides",
// "suicide's"): those are no harmless word of their own.
bool endsPhrase(const std::string& written, const std::string& last) {
  if (written == last) return true;
  if (written.size() <= last.size() || written.compare(0, last.size(), last) != 0) return false;
  std::string_view rest = std::string_view(written).substr(last.size());
  return rest == "s" || rest == "'s";
}

bool phraseAt(const CrisisWords& words, std::size_t start, const CrisisWords& phrase) {
  std::size_t last = phrase.size() - 1;
  return std::equal(phrase.begin(), phrase.begin() + last, words.begin() + start) &&
         endsPhrase(words[start + last], phrase[last]);
}

}  // namespace

bool isCrisisText(std::string_view text) {
  const CrisisWords words = crisisWordsOf(text);
  for (const CrisisWords& phrase : crisisPhraseWords()) {
    if (phrase.empty() || phrase.size() > words.size()) continue;
    for (std::size_t start = 0; start + phrase.size() <= words.size(); ++start) {
      if (phraseAt(words, start, phrase)) return true;
    }
  }
  return false;
}

const SupportCard& supportCard() {
  static const SupportCard card = {
      "You do not have to carry this alone.",
      "If you are thinking about harming yourself, please reach out to someone you trust or a "
      "crisis line now. In the United States you can call or text 988 to reach the Suicide and "
      "Crisis Lifeline at any hour. If you are in immediate danger, call your local emergency "
      "number.",
      "Tovrika is a planning tool. It is not a substitute for care from a person.",
  };
  return card;
}

}  // namespace tovrika::notes
