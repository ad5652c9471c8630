#include "goals/reader/wording.h"

#include <algorithm>
#include <regex>
#include <set>

#include "goals/reader/internal.h"
#include "goals/reader/letters.h"
#include "goals/reader/patterns.h"
#include "support/text.h"

namespace tovrika::goals::reader {
namespace {

// Adds every piece between bars of numberWordPattern() as it stands, so each set also holds the
// number words.
Words withNumberWords(std::initializer_list<const char*> words) {
  Words out(words.begin(), words.end());
  const std::string all = numberWordPattern();
  std::size_t from = 0;
  while (from <= all.size()) {
    std::size_t bar = all.find('|', from);
    if (bar == std::string::npos) bar = all.size();
    out.insert(all.substr(from, bar - from));
    from = bar + 1;
  }
  return out;
}

// Words a name may not end on; tidy pops them from the end.
const Words& nameStopWords() {
  static const Words words = withNumberWords(
      {"a",    "an",    "the",  "my", "to",   "for",  "of",   "at", "in",    "on",
       "with", "and",   "or",   "by", "from", "than", "is",   "me", "about", "least",
       "per",  "every", "each", "i",  "so",   "that", "more", "no", "under", "over"});
  return words;
}

// Words that mark a break: shortenWords may cut before one and drops them from the end of a
// shortened name.
const Words& connectingWords() {
  static const Words words = withNumberWords(
      {"to",        "for",      "of",      "at",       "in",      "on",     "with",    "by",
       "from",      "toward",   "towards", "into",     "onto",    "upon",   "through", "during",
       "including", "between",  "among",   "against",  "without", "within", "across",  "along",
       "behind",    "beside",   "besides", "above",    "below",   "inside", "outside", "past",
       "via",       "before",   "after",   "until",    "till",    "since",  "about",   "around",
       "over",      "under",    "near",    "than",     "per",     "as",     "like",    "and",
       "or",        "but",      "so",      "because",  "while",   "when",   "if",      "unless",
       "though",    "although", "where",   "that",     "which",   "who",    "whose",   "then",
       "plus",      "a",        "an",      "the",      "my",      "our",    "your",    "his",
       "her",       "their",    "its",     "this",     "these",   "those",  "some",    "any",
       "every",     "each",     "no",      "more",     "less",    "fewer",  "another", "other",
       "well",      "enough",   "again",   "together", "instead", "just",   "even",    "really",
       "very",      "too",      "also"});
  return words;
}

// A name cut by shortenWords ends before the first of these found at its third word or later.
const Words& clauseWords() {
  static const Words words = {"who", "whose",  "which",  "that",     "because", "while", "when",
                              "if",  "unless", "though", "although", "where",   "since", "until"};
  return words;
}

// Words ending in "ing" that are nouns, so isBreakWord does not treat them as verbs.
const Words& ingNouns() {
  static const Words words = {"evening",  "morning",    "thing",    "something", "anything",
                              "nothing",  "everything", "spring",   "string",    "wedding",
                              "building", "ceiling",    "clothing", "meeting"};
  return words;
}

// After a one-word name, a second word from this list is kept: "sleep more" is named "Sleep more",
// not "Work on sleep".
const Words& comparisonWords() {
  static const Words words = {"more",   "less",  "better", "earlier", "longer",
                              "faster", "often", "daily",  "again"};
  return words;
}

// The length in bytes of a double quote at i: a straight one, or the curly and low ones
// (“ ” „) that phones and word processors type instead; 0 when there is none.
std::size_t doubleQuoteAt(std::string_view text, std::size_t i) {
  // The caller must pass i < text.size().
  if (text[i] == '"') return 1;
  // U+201C, U+201D and U+201E are E2 80 9C, E2 80 9D and E2 80 9E.
  if (i + 2 < text.size() && text[i] == '\xE2' && text[i + 1] == '\x80' &&
      (text[i + 2] == '\x9C' || text[i + 2] == '\x9D' || text[i + 2] == '\x9E')) {
    return 3;
  }
  return 0;
}

// The length in bytes of the double quote that ends at `end`, or 0.
std::size_t doubleQuoteBefore(std::string_view text, std::size_t end) {
  if (end >= 1 && text[end - 1] == '"') return 1;
  // A curly quote takes three bytes, so it is looked for at end - 3.
  return end >= 3 && doubleQuoteAt(text, end - 3) == 3 ? 3 : 0;
}

// Without the characters of `leading` and double quotes at its start and those of
// `trailing` and double quotes at its end.
std::string withoutQuotes(std::string_view text, std::string_view leading,
                          std::string_view trailing) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    if (leading.find(text[begin]) != std::string_view::npos) {
      ++begin;
    } else if (std::size_t quote = doubleQuoteAt(text, begin)) {
      begin += quote;
    } else {
      break;
    }
  }
  std::size_t end = text.size();
  while (end > begin) {
    if (trailing.find(text[end - 1]) != std::string_view::npos) {
      --end;
    } else if (std::size_t quote = doubleQuoteBefore(text, end); quote && end - quote >= begin) {
      end -= quote;
    } else {
      break;
    }
  }
  return std::string(text.substr(begin, end - begin));
}

// Without its leading "(", quotes and apostrophes and its trailing ")", quotes, apostrophes,
// commas, semicolons and colons; letter case kept.
std::string stripped(std::string_view word) {
  return withoutQuotes(word, "('", ")',;:");
}

std::string bareForm(std::string_view word) {
  return letters::lowerText(stripped(word));
}

// Matches "5", "$1,234.56" and "20%", but not "5k" or "$".
bool isNumberLike(const std::string& bare) {
  static const std::regex re = compile(R"(^\$?[\d.,]+%?$)");
  return std::regex_match(bare, re);
}

// The longest word a name keeps whole.
constexpr std::size_t kLongestNameWord = 24;

// A number that ends a name is dropped ("Run 5" is named "Work on run"), unless it carries
// its own unit: "$1,234.56" and "20%" say what they count as much as "1,500 dollars" does.
// One too long to show whole goes too: cut short, it would name another number.
bool isBareNumber(const std::string& bare) {
  if (!isNumberLike(bare)) return false;
  const bool carriesUnit = bare.front() == '$' || bare.back() == '%';
  // "5" is bare and "$500" is not, while a "$" amount longer than 24 characters counts as bare
  // again.
  return !carriesUnit || bare.size() > kLongestNameWord;
}

// A word a name may stop before: a connecting word, a number, or a verb ending in "ing" with at
// least two letters before the "ing" ("running" but not "morning").
bool isBreakWord(std::string_view word) {
  static const std::regex ing = compile("^[a-z]{2,}ing$");
  const std::string bare = bareForm(word);
  return isIn(connectingWords(), bare) || isNumberLike(bare) ||
         (std::regex_match(bare, ing) && !isIn(ingNouns(), bare));
}

// Strips each word, drops words with no letter or digit, then pops trailing stop words and bare
// numbers: ["Read", "a"] becomes ["Read"], and ["$500"] alone becomes empty.
std::vector<std::string> tidy(const std::vector<std::string>& words) {
  std::vector<std::string> out;
  for (const std::string& word : words) {
    std::string w = stripped(word);
    if (letters::hasLetterOrDigit(w)) out.push_back(std::move(w));
  }
  while (!out.empty()) {
    const std::string last = letters::lowerText(out.back());
    // An amount with its unit stays after the words it belongs to ("Save $500"); on its own
    // it names nothing to do.
    const bool lone = out.size() == 1 && isNumberLike(last);
    if (!isIn(nameStopWords(), last) && !isBareNumber(last) && !lone) break;
    out.pop_back();
  }
  return out;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) {
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

// "TV" counts; a single capital such as "A" does not.
bool isAbbreviation(const std::string& word) {
  return letters::characterCount(word) > 1 && letters::isAllCapitals(word);
}

// The first letter in lower case, unless the text opens with "I", "I'..." or an abbreviation.
std::string lowered(std::string text) {
  const std::string first = text.substr(0, text.find(' '));
  if (first == "I" || first.rfind("I'", 0) == 0 || isAbbreviation(first)) return text;
  return letters::firstLowered(std::move(text));
}

// The whole text when the pattern finds nothing.
std::string beforeCut(const std::string& text, const std::regex& cut) {
  std::smatch m;
  if (!std::regex_search(text, m, cut)) return text;
  return text.substr(0, static_cast<std::size_t>(m.position(0)));
}

// A comma followed by a digit does not cut, so "1,000" survives; " by" cuts only before a time
// phrase, a month or a digit.
std::string clauseCut() {
  return std::string(
             R"([;:]|,(?!\d)|\.\s|\s(?:so that|so i|because|since|in order)\b|\s(?:before|until|till|within)\s|)") +
         R"(\sby\s+(?:the end|the start|end of|next|this|early|mid|late|christmas|spring|summer|fall|autumn|winter|)" +
         monthPattern() + R"(|\d))";
}

// The clause breaks plus " in" before a month or a digit.
const std::regex& shortCut() {
  static const std::regex re =
      compile(clauseCut() + R"(|\sin\s+(?:)" + monthPattern() + "|\\d)", true);
  return re;
}

// Cuts earlier, before amounts and frequencies: " at least 3", " for an", " 5 miles", " $20", "
// 10%", " every", " a day". goalName uses it only when the short cut leaves too many words.
const std::regex& longCut() {
  static const std::regex re = [] {
    const std::string amount = std::string(R"(\$?(?:\d[\d,.]*|)") + numberWordPattern() + ")";
    const std::string unit =
        R"((?:times?|days?|nights?|mornings?|evenings?|weekends?|minutes?|mins?|hours?|hrs?|steps|miles?|km|dollars?|bucks|weeks?|months?|years?|percent|x|a|per|or)\b)";
    return compile(
        clauseCut() +
            R"(|\sfrom\s+\$?\d|\s(?:at least|no more than|not more than|at most|less than|fewer than|more than|under|below)\s+)" +
            amount + R"(|\sfor\s+(?:)" + amount + R"(|a |an |half)|\s)" + amount + R"(\s+)" + unit +
            R"(|\s\$\d|\s\d+%|\s(?:once|twice|every|each|per|daily|weekly|nightly)\b|\san?\s+(?:day|week|month|night)\b)",
        true);
  }();
  return re;
}

}  // namespace

std::string cleanSentence(std::string_view raw) {
  // Only the first 240 characters survive cleaning; reading far beyond them (a pasted
  // page) would only feed the lead-in pattern's recursion. Four times as much leaves room
  // for every lead-in a person writes.
  std::string s = text::cut(oneLineOfSpaces(raw), 4 * kLongestSentence);
  // Leading apostrophes and spaces go, as do trailing ones and sentence punctuation, along with
  // surrounding quotes.
  s = withoutQuotes(s, "' ", "' .!?;,:");
  static const std::regex leadIn = compile(
      R"(^(?:(?:and|so|well|ok|okay|please|goal:)\s+)*(?:i(?:'d|'m|'ll|\s+would|\s+am|\s+will|\s+really|\s+just|\s+also)*\s+(?:want|like|love|need|wish|hope|plan|going|trying|try|intend|aim)\s+to\s+|i(?:'ll|\s+will|\s+should|\s+must|\s+wanna|\s+want|\s+need)\s+|my (?:big |main |next )?goal is (?:to\s+)?|the goal is (?:to\s+)?|help me (?:to\s+)?|try(?:ing)? to\s+|to\s+))",
      true);
  // Up to three lead-ins are removed in turn: "My goal is to help me run" loses "my goal is to "
  // and then "help me ", leaving "run".
  for (int round = 0; round < 3; ++round) {
    std::smatch m;
    if (!std::regex_search(s, m, leadIn) || m.length(0) == 0) break;
    s = text::trim(s.substr(static_cast<std::size_t>(m.length(0))));
  }
  // Text of more than three characters written all in capitals is lowered: "RUN A MARATHON"
  // becomes "run a marathon".
  if (letters::characterCount(s) > 3 && letters::isAllCapitals(s)) s = letters::lowerText(s);
  // The last word, which the cut may have split, is dropped with the space before it.
  if (text::length(s) > kLongestSentence) {
    s = text::cut(s, kLongestSentence);
    static const std::regex lastPartialWord = compile(R"(\s+\S*$)");
    s = std::regex_replace(s, lastPartialWord, "");
    s = text::cut(s, kLongestSentence);
  }
  return s;
}

// Takes at most n words, preferring to end just before a break word, and returns at least two
// words where such a break allows it.
std::vector<std::string> shortenWords(const std::vector<std::string>& words, std::size_t n) {
  if (words.size() <= n) return tidy(words);
  // words[k] is the first word left out, valid because k <= n < words.size(). With n = 6, "go
  // running with my dog every morning" skips k = 6 ("morning" is a noun) and cuts at k = 5 before
  // "every", giving "go running with my dog".
  for (std::size_t k = n; k >= 2; --k) {
    if (!isBreakWord(words[k])) continue;
    std::vector<std::string> list =
        tidy(std::vector<std::string>(words.begin(), words.begin() + static_cast<long>(k)));
    // The first two words are never cut as a clause.
    for (std::size_t i = 2; i < list.size(); ++i) {
      if (isIn(clauseWords(), bareForm(list[i]))) {
        list.resize(i);
        break;
      }
    }
    while (list.size() > 2) {
      const std::string bare = bareForm(list.back());
      if (!isIn(connectingWords(), bare) && !isBareNumber(bare)) break;
      list.pop_back();
    }
    list = tidy(list);
    if (list.size() >= 2) return list;
  }
  // No break left two words, so the first n words are taken as they are.
  return tidy(std::vector<std::string>(words.begin(), words.begin() + static_cast<long>(n)));
}

// Empty text, or text that tidies to nothing, is named "My new goal".
std::string goalName(const std::string& cleaned) {
  if (cleaned.empty()) return "My new goal";
  // "have no more than 2 coffees" is read as "no more than 2 coffees".
  static const std::regex haveLimit = compile(
      "^have (?=(?:no more than|not more than|at most|fewer than|less than|under)\\b)", true);
  const std::string t =
      std::regex_replace(cleaned, haveLimit, "", std::regex_constants::format_first_only);
  std::vector<std::string> words = tidy(wordsOf(beforeCut(t, shortCut())));
  // The long cut is used when it leaves two words or more; otherwise the short-cut words are
  // shortened.
  if (words.size() > 6) {
    std::vector<std::string> longer = shortenWords(tidy(wordsOf(beforeCut(t, longCut()))), 6);
    words = longer.size() >= 2 ? longer : shortenWords(words, 6);
  }
  for (std::string& word : words) word = text::cut(word, kLongestNameWord);
  // Drops one word at a time, through shortenWords, until the joined name is at most 60 characters
  // or only two words remain.
  while (words.size() > 2 && text::length(joined(words)) > 60) {
    words = shortenWords(words, words.size() - 1);
  }
  if (words.empty()) return "My new goal";
  if (words.size() == 1) {
    const std::vector<std::string> all = wordsOf(t);
    if (all.size() >= 2 && bareForm(words[0]) == bareForm(all[0]) &&
        isIn(comparisonWords(), bareForm(all[1]))) {
      return capitalised(words[0] + " " + bareForm(all[1]));
    }
    return "Work on " + lowered(words[0]);
  }
  return capitalised(joined(words));
}

std::string goalWant(const std::string& cleaned) {
  if (cleaned.empty()) return "";
  std::vector<std::string> pieces;
  for (const std::string& piece : wordsOf(cleaned)) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  if (pieces.size() == 1) return "I want to work on " + lowered(cleaned) + ".";
  static const std::regex startsWithI = compile(R"(^i\b)", true);
  static const std::regex startsWithWant =
      compile(R"(^(?:more|less|fewer|better|a|an|the|my|some|no|enough)\b)", true);
  if (std::regex_search(cleaned, startsWithI)) return capitalised(cleaned) + ".";
  if (std::regex_search(cleaned, startsWithWant)) return "I want " + lowered(cleaned) + ".";
  return "I want to " + lowered(cleaned) + ".";
}

}  // namespace tovrika::goals::reader
