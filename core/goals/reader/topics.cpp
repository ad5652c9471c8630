#include <algorithm>
#include <array>
#include <regex>
#include <set>

#include "goals/library/library.h"
#include "goals/reader/amounts.h"
#include "goals/reader/internal.h"
#include "goals/reader/patterns.h"
#include "goals/reader/reader.h"

// What a text speaks of, by fixed word rules; each rule belongs to one scorecard and area,
// and its weight says how much a match counts towards that scorecard.
namespace tovrika::goals::reader {
namespace {

const char* const kTimeAhead =
    R"((?! (?:(?:more|less|some|quality|enough|at|least|about|around|\d+|an?|my|the|every|each|all|most|few|little) ){0,3}(?:time|hours?|minutes?|evenings?|weekends?|afternoons?|mornings?)\b))";

// In this order: the order breaks ties between equal scores.
const std::array<TopicRule, 33>& topicRules() {
  static const std::string spending = std::string("spend(?:ing)?") + kTimeAhead + "|spent" +
                                      kTimeAhead +
                                      "|overspend|impulse|purchase|shopping|eating out|eat "
                                      "out|expenses|subscription|bills";
  static const std::array<TopicRule, 33> rules = {{
      {"movement", "healthy", "My Body", 1,
       R"(exercis(?:e|ing)|work(?:ing)? ?out|gym|run|running|jog|jogging|walk|step|swim|swimming|bik(?:e|ing)|cycl(?:e|ing)|yoga|pilates|stretch|cardio|hik(?:e|ing)|sport|danc(?:e|ing)|fit|fitter|fitness|in shape|active|marathon|\d+k|heart rate|mov(?:e|ing) my body|tennis|soccer|basketball|golf)"},
      {"strength", "healthy", "My Body", 1,
       "strength|strong|stronger|push-?up|pull-?up|sit-?up|lift|weights|muscle|plank|squat"},
      {"sleep", "healthy", "My Mind", 1,
       "sleep|asleep|bed|bedtime|rested|nap|lights out|wake up|waking up"},
      {"stress", "healthy", "My Mind", 1,
       "stress|stressed|calm|calmer|meditat(?:e|ion|ing)|breath|breathe|breathing|quiet|quietly|"
       "relax|anxious|anxiety|mindful|mindfulness|unwind|peace|peaceful|worry|worrying|mood|"
       "rushed"},
      {"food", "healthy", "Feed Me", 1,
       "eat|eating|food|cook|cooking|meal|vegetable|veggie|fruit|sugar|sugary|snack|breakfast|"
       "lunch|dinner|soda|alcohol|beer|wine|drink|drinking|junk|takeout|take-out|fast "
       "food|coffee|caffeine|dessert|sweets|candy"},
      {"water", "healthy", "Feed Me", 1, "water|hydrat(?:e|ed|ion)"},
      {"checkups", "healthy", "My Body", 1,
       "checkup|check-up|doctor|dentist|appointment|physical|screening|eye exam"},
      {"outdoors", "healthy", "My Body", 1,
       "outdoor|outside|nature|park|fresh air|garden|gardening|trail|sunlight|sunshine"},
      {"screens", "healthy", "My Mind", 1,
       "screen|phone|scroll|scrolling|social media|tv|television|netflix|video "
       "game|gaming|device"},
      {"family", "people", "Family", 2.5,
       "family|mom|mum|mother|dad|father|parent|kid|child|children|son|daughter|sister|brother|"
       "sibling|grandma|grandpa|grandmother|grandfather|grandparent|grandkid|grandchild|"
       "grandchildren|aunt|uncle|cousin|niece|nephew|baby|in-laws"},
      {"partner", "people", "Family", 2.5,
       "partner|wife|husband|spouse|girlfriend|boyfriend|fiance|fiancee|date night|marriage"},
      {"friends", "people", "Friends", 2.5,
       "friend|friendship|buddy|buddies|pal|get-together|hang out|catch up|host|hosting|social "
       "life"},
      {"listening", "people", "Friends", 1, "listen|listening|listener|conversation"},
      {"community", "people", "Community", 1,
       "volunteer|volunteering|community|neighbor|neighbour|neighborhood|church|temple|mosque|"
       "club|pantry|shelter|mentor|mentoring|kind|kindness|local group"},
      {"gratitude", "people", "Family", 1,
       "thank|thanks|thankful|grateful|gratitude|appreciat(?:e|ion|ing)"},
      {"boundaries", "people", "Family", 1, "boundar(?:y|ies)|say no|saying no|family time"},
      {"reachout", "people", "Friends", 1,
       "reach out|reaching out|call|text|message|keep in touch|stay in touch|stay "
       "connected|visit|letter"},
      {"budget", "money", "Spend", 1.5, "budget|budgeting"},
      {"saving", "money", "Save", 1.5,
       "sav(?:e|ing|ings)|cushion|emergency fund|rainy day|nest egg|set aside|down payment"},
      {"debt", "money", "Save", 1.5, "debt|loan|credit card|owe|pay(?:ing)? (?:off|down)|mortgage"},
      {"spending", "money", "Spend", 1.5, spending.c_str()},
      {"income", "money", "Earn", 1.5,
       "earn|earning|income|raise|salary|pay review|side (?:project|hustle|gig|job|business)|"
       "sell|selling|extra money|freelance|paycheck"},
      {"giving", "money", "Spend", 1, "donat(?:e|ing|ion)|give to|giving to|tithe|charity"},
      {"planning", "money", "Save", 1,
       "financ(?:e|es|ial)|retire|retirement|invest|investing|money plan"},
      {"awareness", "money", "Spend", 1, "where my money goes|net worth|money|dollar|bucks"},
      {"learning", "better", "Learn", 1,
       "learn|learning|course|class|study|studying|lesson|degree|school|college|language|"
       "spanish|french|certificat(?:e|ion)|exam|tutorial|workshop|diploma"},
      {"reading", "better", "Learn", 1,
       "read|reading|book(?! (?:the|my|a|an|our|that|this)\\b)|novel|pages"},
      {"skills", "better", "Learn", 1,
       "skill|practic(?:e|ing)|piano|guitar|instrument|cod(?:e|ing)|programming|typing|public "
       "speaking|chess"},
      {"career", "better", "Work", 1,
       "career|job|promot(?:ion|ed)|resume|work|boss|interview|business|team|feedback|"
       "professional|networking|manager|client"},
      {"focus", "better", "Work", 1,
       "focus|focused|distract|distraction|concentrat(?:e|ion)|productiv(?:e|ity)|"
       "procrastinat(?:e|ing|ion)|deep work"},
      {"purpose", "better", "Purpose", 1,
       "purpose|values|mission|reflect|reflection|journal|journaling|meaning|pray|prayer|faith|"
       "spiritual|look back"},
      {"creativity", "better", "Purpose", 1,
       "creat(?:e|ing|ive|ivity)|paint|painting|draw|drawing|writ(?:e|ing)|music|sing|singing|"
       "craft|photo|photography|knit|knitting|sew|sewing|poem|poetry|blog|make something|dream"},
      {"habits", "better", "Work", 1,
       "habit|routine|plan my day|organiz(?:e|ed|ing)|declutter|tidy"},
  }};
  return rules;
}

// A rule's pattern and the literal text each of its alternatives begins with. Every
// alternative starts at a word boundary, so a match can only begin where a word begins with
// one of these; trying the pattern only there gives the same matches as searching
// everywhere, at a small part of the cost (a regular expression's attempt costs far more
// than comparing a few characters).
struct TopicPattern {
  std::regex re;
  std::vector<std::string> starts;
};

// The characters an alternative must begin with: its text up to the first special
// character, less a last character that a "?", "*" or "{" makes optional ("push-?up" must
// begin with "push"). A digit class ("\d+k") begins with any of the ten digits.
std::vector<std::string> literalStartsOf(std::string_view alternatives) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < alternatives.size()) {
    std::string start;
    bool digits = false;
    for (; i < alternatives.size(); ++i) {
      const char c = alternatives[i];
      if (c == '\\') {
        digits = start.empty() && i + 1 < alternatives.size() && alternatives[i + 1] == 'd';
        break;
      }
      if (std::string_view("()[]?*+{}.|^$").find(c) != std::string_view::npos) {
        if ((c == '?' || c == '*' || c == '{') && !start.empty()) start.pop_back();
        break;
      }
      start += c;
    }
    if (digits) {
      for (char d = '0'; d <= '9'; ++d) out.emplace_back(1, d);
    } else {
      out.push_back(start);  // empty when nothing literal opens it: tried at every word
    }
    // On to the next alternative at the top level.
    int depth = 0;
    for (; i < alternatives.size(); ++i) {
      const char c = alternatives[i];
      if (c == '\\') {
        ++i;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')') {
        --depth;
      } else if (c == '|' && depth == 0) {
        ++i;
        break;
      }
    }
  }
  return out;
}

bool startsWithAny(const std::string& text, std::size_t p, const std::vector<std::string>& starts) {
  for (const std::string& start : starts) {
    if (start.empty() || (text[p] == start[0] && text.compare(p, start.size(), start) == 0)) {
      return true;
    }
  }
  return false;
}

const std::vector<TopicPattern>& topicPatterns() {
  static const std::vector<TopicPattern> patterns = [] {
    std::vector<TopicPattern> out;
    for (const TopicRule& rule : topicRules()) {
      out.push_back(
          {compile(std::string("\\b(?:") + rule.alternatives + ")(?:s|es|d|ed|ing|er|ers)?\\b"),
           literalStartsOf(rule.alternatives)});
    }
    return out;
  }();
  return patterns;
}

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The text with every run of digits, commas and points cut to its first kLongestNumber
// characters. A text of any length is read whole, word by word: each pattern's match spans
// a few words at most, so the recursive matchers stay shallow. The one exception is a
// repetition over digits (the "\d+" of the number rewrites, of "\d+k" and before a time
// word), which recurses once per digit and overflows the stack on a pasted run of
// thousands of digits, WebAssembly's smaller stack first. No topic depends on a number's
// digits beyond its first few. Commas and points belong to the run because the rewrite of
// thousands separators joins "1,000,000" into one run of digits.
std::string withShortNumbers(std::string_view text) {
  constexpr std::size_t kLongestNumber = 32;
  std::string out;
  out.reserve(text.size());
  std::size_t run = 0;
  for (char c : text) {
    const bool inNumber = (c >= '0' && c <= '9') || c == ',' || c == '.';
    run = inNumber ? run + 1 : 0;
    if (run <= kLongestNumber) out += c;
  }
  return out;
}

}  // namespace

// Every rule with at least one match, in rule order.
std::vector<TopicHit> topicHits(const std::string& text) {
  std::vector<std::size_t> wordStarts;
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (isWordChar(text[p]) && (p == 0 || !isWordChar(text[p - 1]))) wordStarts.push_back(p);
  }
  std::vector<TopicHit> hits;
  const auto& patterns = topicPatterns();
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    std::set<std::string> seen;
    std::size_t from = 0;
    for (std::size_t p : wordStarts) {
      if (seen.size() >= 3) break;
      if (p < from || !startsWithAny(text, p, patterns[i].starts)) continue;
      std::smatch m;
      auto flags = std::regex_constants::match_continuous;
      if (p > 0) flags |= std::regex_constants::match_prev_avail;
      if (!std::regex_search(text.begin() + static_cast<long>(p), text.end(), m, patterns[i].re,
                             flags)) {
        continue;
      }
      seen.insert(m.str());
      from = p + static_cast<std::size_t>(m.length(0));
    }
    if (!seen.empty()) {
      hits.push_back({i, static_cast<double>(seen.size()) * topicRules()[i].weight});
    }
  }
  return hits;
}

std::vector<TopicHit> strongestFirst(std::vector<TopicHit> hits) {
  std::stable_sort(hits.begin(), hits.end(),
                   [](const TopicHit& a, const TopicHit& b) { return a.score > b.score; });
  return hits;
}

const char* tagOf(const TopicHit& hit) {
  return ruleOf(hit).tag;
}

const TopicRule& ruleOf(const TopicHit& hit) {
  return topicRules()[hit.rule];
}

std::vector<std::string> topicTags(std::string_view text,
                                   const std::optional<std::string>& scorecardId) {
  std::vector<std::string> tags;
  for (const TopicHit& hit : strongestFirst(topicHits(normalise(withShortNumbers(text))))) {
    if (scorecardId && *scorecardId != ruleOf(hit).scorecardId) continue;
    tags.push_back(tagOf(hit));
  }
  return tags;
}

std::vector<std::string> goalTopicTags(const plan::Goal& goal) {
  plan::List<plan::Text> tags = libraryTagsOf(goal);
  if (!tags.empty()) return tags;
  return topicTags(goal.name + ". " + goal.want, goal.scorecardId);
}

}  // namespace tovrika::goals::reader
