#include "goals/reader/reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "goals/library/library.h"
#include "goals/reader/amounts.h"
#include "goals/reader/patterns.h"
#include "goals/reader/wording.h"
#include "plan/dates.h"
#include "plan/scorecards.h"
#include "scoring/target.h"
#include "support/text.h"

namespace tovrika::goals::reader {
namespace {

using plan::DraftMeasure;
using StemSet = std::set<std::string, std::less<>>;

struct TopicRule {
  const char* tag;
  const char* scorecardId;
  const char* area;
  double weight;
  const char* alternatives;
};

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

// A rule's pattern and the first characters its alternatives can begin with. Every
// alternative starts at a word boundary with a letter or digit, so a match can only begin
// where a word begins with one of them; trying only those places gives the same matches as
// searching everywhere, at a small part of the cost.
struct TopicPattern {
  std::regex re;
  std::string firstChars;
};

std::string firstCharsOf(std::string_view alternatives) {
  std::string out;
  int depth = 0;
  bool atStart = true;
  for (std::size_t i = 0; i < alternatives.size(); ++i) {
    const char c = alternatives[i];
    if (atStart) {
      if (c == '\\') {
        out += "0123456789";
      } else {
        out += c;
      }
      atStart = false;
    }
    if (c == '\\') {
      ++i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == '|' && depth == 0) {
      atStart = true;
    }
  }
  return out;
}

const std::vector<TopicPattern>& topicPatterns() {
  static const std::vector<TopicPattern> patterns = [] {
    std::vector<TopicPattern> out;
    for (const TopicRule& rule : topicRules()) {
      out.push_back(
          {compile(std::string("\\b(?:") + rule.alternatives + ")(?:s|es|d|ed|ing|er|ers)?\\b"),
           firstCharsOf(rule.alternatives)});
    }
    return out;
  }();
  return patterns;
}

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

struct TopicHit {
  std::size_t rule;
  double score;
};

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
      if (p < from || patterns[i].firstChars.find(text[p]) == std::string::npos) continue;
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
  return topicRules()[hit.rule].tag;
}

const StemSet& stemStopWords() {
  static const StemSet words = {
      "i",     "me",     "my",     "we",     "our",     "you",    "your",    "a",      "an",
      "the",   "to",     "of",     "for",    "in",      "on",     "at",      "by",     "with",
      "and",   "or",     "but",    "so",     "that",    "this",   "it",      "is",     "am",
      "are",   "be",     "been",   "do",     "does",    "did",    "get",     "got",    "have",
      "has",   "had",    "make",   "keep",   "take",    "go",     "want",    "would",  "like",
      "need",  "will",   "can",    "more",   "less",    "least",  "most",    "every",  "each",
      "per",   "than",   "then",   "from",   "into",    "out",    "up",      "down",   "no",
      "not",   "one",    "two",    "three",  "four",    "five",   "six",     "seven",  "eight",
      "nine",  "ten",    "day",    "days",   "week",    "weeks",  "month",   "months", "year",
      "time",  "times",  "number", "dollar", "dollars", "minute", "minutes", "hour",   "hours",
      "thing", "things", "some",   "any",    "all",     "just",   "really",  "very",   "much",
      "many",  "about",  "over",   "under",  "within",  "first",  "next",    "new"};
  return words;
}

bool endsWith(const std::string& w, std::string_view end) {
  return w.size() >= end.size() && w.compare(w.size() - end.size(), end.size(), end) == 0;
}

StemSet stemSet(std::string_view text) {
  StemSet out;
  const std::string lowered = text::lower(text);
  std::string piece;
  auto flush = [&] {
    if (piece.size() >= 3 && stemStopWords().find(piece) == stemStopWords().end()) {
      out.insert(stem(piece));
    }
    piece.clear();
  };
  for (char c : lowered) {
    if (c >= 'a' && c <= 'z') {
      piece += c;
    } else {
      flush();
    }
  }
  flush();
  return out;
}

struct IndexedGoal {
  StemSet name, label, want, all;
};

struct LibraryIndex {
  std::vector<IndexedGoal> goals;  // in library order
  std::map<std::string, int, std::less<>> documentFrequency;
};

const LibraryIndex& libraryIndex() {
  static const LibraryIndex index = [] {
    LibraryIndex out;
    for (const LibraryGoal& goal : libraryGoals()) {
      IndexedGoal indexed;
      indexed.name = stemSet(goal.name);
      if (!goal.measures.empty()) indexed.label = stemSet(goal.measures.front().label);
      indexed.want = stemSet(goal.want);
      for (const StemSet* part : {&indexed.name, &indexed.label, &indexed.want}) {
        indexed.all.insert(part->begin(), part->end());
      }
      for (const std::string& s : indexed.all) ++out.documentFrequency[s];
      out.goals.push_back(std::move(indexed));
    }
    return out;
  }();
  return index;
}

struct LibraryMatch {
  const LibraryGoal* goal = nullptr;
  double words = 0, tags = 0, score = 0, cover = 0;
  bool counts() const { return words > 0 && score >= 2; }
  bool strong() const { return words > 0 && score >= 3; }
  bool close() const { return words >= 3 || cover >= 0.6; }
};

bool isRepeating(const DraftMeasure& m) {
  return m.kind == "howOften" || m.kind == "howMuch" || m.kind == "stayUnder" ||
         m.kind == "howItFeels";
}

std::vector<LibraryMatch> libraryMatches(const StemSet& sentence,
                                         const std::vector<TopicHit>& hits) {
  const LibraryIndex& index = libraryIndex();
  std::set<std::string, std::less<>> hitTags;
  for (const TopicHit& hit : hits) hitTags.insert(tagOf(hit));
  std::vector<LibraryMatch> out;
  const auto& goals = libraryGoals();
  for (std::size_t i = 0; i < goals.size(); ++i) {
    const IndexedGoal& indexed = index.goals[i];
    LibraryMatch match;
    match.goal = &goals[i];
    for (const std::string& s : sentence) {
      if (indexed.all.find(s) == indexed.all.end()) continue;
      const double weight = indexed.name.count(s) ? 3 : indexed.label.count(s) ? 2 : 1;
      match.words += weight / std::sqrt(index.documentFrequency.find(s)->second);
    }
    for (std::size_t t = 0; t < goals[i].tags.size(); ++t) {
      if (hitTags.count(goals[i].tags[t])) match.tags += t == 0 ? 2 : 1;
    }
    match.score = match.words + match.tags;
    if (!indexed.want.empty()) {
      std::size_t shared = 0;
      for (const std::string& s : indexed.want) shared += sentence.count(s);
      match.cover = static_cast<double>(shared) / static_cast<double>(indexed.want.size());
    }
    out.push_back(match);
  }
  return out;
}

const char* defaultLibraryGoal(std::string_view tag) {
  static const std::map<std::string, const char*, std::less<>> defaults = {
      {"movement", "h-move-4-days"},
      {"strength", "h-strength-twice"},
      {"sleep", "h-bed-on-time"},
      {"stress", "h-quiet-minutes"},
      {"water", "h-drink-water"},
      {"outdoors", "h-time-outdoors"},
      {"screens", "h-evening-screens"},
      {"partner", "p-weekly-date"},
      {"friends", "p-reach-out-to-friends"},
      {"listening", "p-listen-well"},
      {"gratitude", "p-say-thanks-at-home"},
      {"saving", "m-save-every-week"},
      {"debt", "m-pay-down-a-debt"},
      {"income", "m-side-project-income"},
      {"giving", "m-give-weekly"},
      {"learning", "b-finish-a-course"},
      {"reading", "b-read-every-day"},
      {"skills", "b-practice-a-skill"},
      {"focus", "b-focus-hour"},
      {"creativity", "b-make-something"},
  };
  auto it = defaults.find(tag);
  return it == defaults.end() ? nullptr : it->second;
}

struct PastTense {
  const char* verb;
  const char* past;
  const char* participle;
};

const PastTense* pastTense(std::string_view verb) {
  static const PastTense table[] = {
      {"bike", "biked", "biked"},
      {"clean", "cleaned", "cleaned"},
      {"code", "coded", "coded"},
      {"complete", "completed", "completed"},
      {"cook", "cooked", "cooked"},
      {"dance", "danced", "danced"},
      {"donate", "gave", "given"},
      {"draw", "drew", "drawn"},
      {"earn", "earned", "earned"},
      {"exercise", "exercised", "exercised"},
      {"finish", "finished", "finished"},
      {"garden", "gardened", "gardened"},
      {"give", "gave", "given"},
      {"hike", "hiked", "hiked"},
      {"jog", "jogged", "jogged"},
      {"journal", "journaled", "journaled"},
      {"learn", "learned", "learned"},
      {"lift", "lifted", "lifted"},
      {"lose", "lost", "lost"},
      {"make", "made", "made"},
      {"meditate", "meditated", "meditated"},
      {"meet", "met", "met"},
      {"paint", "painted", "painted"},
      {"pay", "paid", "paid"},
      {"plant", "planted", "planted"},
      {"play", "played", "played"},
      {"practice", "practiced", "practiced"},
      {"pray", "prayed", "prayed"},
      {"raise", "raised", "raised"},
      {"read", "read", "read"},
      {"rest", "rested", "rested"},
      {"run", "ran", "run"},
      {"save", "saved", "saved"},
      {"sell", "sold", "sold"},
      {"sing", "sang", "sung"},
      {"sleep", "slept", "slept"},
      {"spend", "spent", "spent"},
      {"stretch", "stretched", "stretched"},
      {"study", "studied", "studied"},
      {"swim", "swam", "swum"},
      {"train", "trained", "trained"},
      {"visit", "visited", "visited"},
      {"volunteer", "volunteered", "volunteered"},
      {"walk", "walked", "walked"},
      {"watch", "watched", "watched"},
      {"work", "worked", "worked"},
      {"write", "wrote", "written"},
  };
  for (const PastTense& entry : table) {
    if (verb == entry.verb) return &entry;
  }
  return nullptr;
}

bool pastNotUsed(std::string_view verb) {
  static const StemSet verbs = {"make",   "meet",   "pay",      "raise", "sell", "visit",
                                "watch",  "finish", "complete", "lose",  "earn", "give",
                                "donate", "plant",  "learn",    "spend"};
  return verbs.count(verb) > 0;
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    std::size_t at = text.find(' ', from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

std::string feelingsLabel(const std::string& text) {
  static const std::pair<std::regex, const char*> labels[] = {
      {compile(R"(\bcalm|stress|anxious|anxiety|relax|peace)"), "How calm I feel"},
      {compile(R"(\brest|sleep|tired)"), "How rested I feel"},
      {compile(R"(\benerg)"), "How much energy I have"},
      {compile(R"(\bhapp|joy)"), "How happy I feel"},
      {compile(R"(\bconfiden)"), "How confident I feel"},
      {compile(R"(\bconnect|close|lonely|loved)"), "How connected I feel"},
      {compile(R"(\bfocus)"), "How focused I feel"},
      {compile(R"(\bmoney|secure|financ)"), "How secure I feel about money"},
      {compile(R"(\bstrong|fit|health)"), "How strong I feel"},
  };
  for (const auto& [pattern, label] : labels) {
    if (found(text, pattern)) return label;
  }
  return "How I feel about it";
}

}  // namespace

std::string measureLabel(const DraftMeasure& m, const std::string& name, const std::string& text,
                         const std::string& thing) {
  const std::string unit = capitalised(m.unit);
  const std::vector<std::string> nameWords = wordsOf(name);
  const std::string verb = text::lower(nameWords.front());
  const PastTense* past = pastTense(verb);
  const std::string iDid = past && !pastNotUsed(verb) ? past->past : "";
  if (m.kind == "howOften") {
    if (m.unit == "times" || isDayLikeUnit(m.unit)) {
      return unit + " I " + (iDid.empty() ? "did it" : iDid);
    }
    return unit + (m.period == "day" ? " per day" : " this week");
  }
  if (m.kind == "howMuch") {
    if (m.unit.empty()) return "Amount per " + m.period;
    if (m.unit == "dollars") {
      std::string label = "Dollars";
      if (past && (verb == "save" || verb == "earn" || verb == "give" || verb == "donate")) {
        label += std::string(" ") + past->participle;
      }
      return label + (m.period == "day" ? " per day" : " this week");
    }
    if (past && (!iDid.empty() || verb == "spend")) return unit + " I " + past->past;
    return unit + " per " + m.period;
  }
  if (m.kind == "stayUnder") {
    const std::string c = m.period == "day" ? "per day" : "this week";
    if (!thing.empty()) {
      const std::vector<std::string> thingWords = wordsOf(thing);
      if (pluralForm(thingWords.back()) == m.unit || m.unit == "times") {
        return capitalised(thing) + " " + c;
      }
      if (m.unit == "dollars") return "Dollars spent on " + thing + " " + c;
      return unit + " of " + thing + " " + c;
    }
    return m.unit == "times" ? "Times " + c : unit + " " + c;
  }
  if (m.kind == "moveNumber") {
    if (m.start && *m.start == 0 && !m.unit.empty()) {
      return unit + " " + (past ? std::string(past->participle) + " so far" : "so far");
    }
    std::vector<std::string> rest(nameWords.begin() + 1, nameWords.end());
    static const StemSet leading = {"my", "the", "a", "an", "our"};
    while (!rest.empty() && leading.count(text::lower(rest.front()))) rest.erase(rest.begin());
    std::string out;
    for (const std::string& word : rest) {
      if (std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        continue;
      }
      if (!out.empty()) out += ' ';
      out += word;
    }
    return out.empty() ? "My number" : capitalised(out);
  }
  if (m.kind == "howItFeels") return feelingsLabel(text);
  return name;
}

namespace {

DraftMeasure measure(const char* kind, const char* role, const char* label, const char* unit,
                     const char* periodName, double target) {
  DraftMeasure m;
  m.kind = kind;
  m.role = role;
  m.label = label;
  m.unit = unit;
  m.period = periodName;
  m.target = target;
  return m;
}

DraftMeasure defaultMeasure() {
  return measure("howOften", "do", "Days I worked on this", "days", "week", 3);
}

bool unitsFit(const std::string& kind, const std::string& a, const std::string& b, bool close) {
  if (a == b) return true;
  if (kind == "howOften") return isCountUnit(a) || close;
  if (kind == "stayUnder") return a == "times";
  if (kind == "moveNumber") return a.empty();
  return false;
}

const std::regex& perWeekWords() {
  static const std::regex re = compile(R"(\b(?:this week|per day|per week)\b)", true);
  return re;
}

bool labelFits(const std::string& label, const std::string& unit, const StemSet& sentence,
               const StemSet& tagStems) {
  StemSet left = stemSet(std::regex_replace(label, perWeekWords(), " "));
  for (const std::string& s : stemSet(unit)) left.erase(s);
  if (left.empty()) return true;
  std::size_t shared = 0;
  for (const std::string& s : left) shared += sentence.count(s) || tagStems.count(s) ? 1 : 0;
  return 2 * shared >= left.size();
}

std::string rhythmFor(const DraftMeasure& m) {
  if (m.kind == "moveNumber" || m.kind == "doneOrNot" || m.kind == "howItFeels") return "weekly";
  if (m.period == "day") return "daily";
  if (m.kind == "howOften") {
    return m.target >= 5 ? "daily" : m.target <= 1 ? "weekly" : "twiceWeekly";
  }
  if (m.kind == "howMuch" && (m.unit == "dollars" || m.unit == "hours")) return "weekly";
  return "twiceWeekly";
}

std::string firstStepFor(const std::vector<DraftMeasure>& measures) {
  if (measures.empty() || measures.front().kind == "doneOrNot") {
    return "Write down the first small step";
  }
  const DraftMeasure& first = measures.front();
  if (first.kind == "stayUnder") {
    if (first.unit == "dollars") return "Add up what I spent in a normal " + first.period;
    if (first.unit == "times" || first.unit.empty()) return "Notice when it happens this week";
    return "Count my " + first.unit + " in a normal " + first.period;
  }
  for (const DraftMeasure& m : measures) {
    if (m.kind == "moveNumber" && m.start && *m.start != 0) {
      return "Write down where the number is today";
    }
  }
  return "Choose a day and time to start";
}

bool isHint(const std::optional<std::string>& scorecardId) {
  return scorecardId && plan::isScorecardId(*scorecardId);
}

// What the building of the measures settles; what it leaves unset falls back afterwards.
struct Built {
  std::optional<std::vector<DraftMeasure>> measures;
  std::optional<std::string> libraryId, firstAction, rhythm;
};

}  // namespace

std::string stem(std::string w) {
  if (w.size() > 4 && endsWith(w, "ies")) {
    w.replace(w.size() - 3, 3, "y");
  } else if (w.size() > 3 && endsWith(w, "s") && !endsWith(w, "ss")) {
    w.pop_back();
  }
  if (w.size() > 5 && endsWith(w, "ly")) w.resize(w.size() - 2);
  if (w.size() > 5 && endsWith(w, "ing")) {
    w.resize(w.size() - 3);
  } else if (w.size() > 4 && endsWith(w, "ed")) {
    w.resize(w.size() - 2);
  }
  if (w.size() > 3 && endsWith(w, "e")) w.pop_back();
  if (w.size() > 3 && w[w.size() - 1] == w[w.size() - 2] &&
      std::string_view("aeiou").find(w.back()) == std::string_view::npos) {
    w.pop_back();
  }
  return w;
}

std::vector<std::string> stems(std::string_view text) {
  StemSet set = stemSet(text);
  return {set.begin(), set.end()};
}

std::vector<std::string> topicTags(std::string_view text,
                                   const std::optional<std::string>& scorecardId) {
  // Topics show in the first words of a name and want; a bound keeps the recursive
  // matchers' depth small on text of any length.
  constexpr std::size_t kLongestText = 4 * kLongestSentence;
  std::vector<std::string> tags;
  for (const TopicHit& hit : strongestFirst(topicHits(normalise(text::cut(text, kLongestText))))) {
    if (scorecardId && *scorecardId != topicRules()[hit.rule].scorecardId) continue;
    tags.push_back(tagOf(hit));
  }
  return tags;
}

std::vector<std::string> goalTopicTags(const plan::Goal& goal) {
  plan::List<plan::Text> tags = libraryTagsOf(goal);
  if (!tags.empty()) return tags;
  return topicTags(goal.name + ". " + goal.want, goal.scorecardId);
}

plan::GoalDraft readSentence(std::string_view sentence,
                             const std::optional<std::string>& scorecardId) {
  const std::string today = dates::todayDate();
  const std::string cleaned = cleanSentence(sentence);
  const std::string text = normalise(cleaned);
  const std::string trimmedText = text::trim(text);

  const StemSet sentenceStems = stemSet(text);
  const std::vector<TopicHit> hits = topicHits(text);
  const std::vector<LibraryMatch> matches = libraryMatches(sentenceStems, hits);

  // The scorecard.
  static const char* const kOrder[] = {"healthy", "people", "money", "better"};
  std::string chosen = "healthy";
  if (isHint(scorecardId)) {
    chosen = *scorecardId;
  } else {
    double best = 0;
    for (const char* id : kOrder) {
      double total = 0;
      for (const TopicHit& hit : hits) {
        if (std::string_view(topicRules()[hit.rule].scorecardId) == id) total += hit.score;
      }
      double bestScore = 0;
      for (const LibraryMatch& match : matches) {
        if (match.goal->scorecardId == id && match.counts())
          bestScore = std::max(bestScore, match.score);
      }
      total += std::min(0.75, bestScore / 4);
      if (total > best) {
        best = total;
        chosen = id;
      }
    }
  }

  std::vector<TopicHit> scorecardHits;
  for (const TopicHit& hit : strongestFirst(hits)) {
    if (chosen == topicRules()[hit.rule].scorecardId) scorecardHits.push_back(hit);
  }
  const std::optional<int> weeks = weeksFromDates(text, today);
  static const std::regex deadlineWords = compile(R"(\b(?:by|before|within|until|till)\b)");
  const bool deadline = weeks && found(text, deadlineWords);
  static const std::regex oneOffPattern = compile(
      R"(^(?:finally )?(?:finish|complete|pass|book|buy|sign up|join|launch|publish|apply|graduate|move (?:to|into|out)|renew|schedule|organi[sz]e|clean out|clear out|declutter|host|plan (?:a|an|my|our|the)|write (?:down |up |out )?(?:a|an|my|the)|build (?:a|an|my|the)|get (?:a|an|my|the|promoted|married|certified|licensed|hired|organized)|take (?:a|an|my|the|\d)|run (?:a|an|my|the)|make (?:a|an|my|the)|create (?:a|an|my|the)|set up|open (?:a|an|my)|update|file|earn (?:a|an|my|the)|learn (?:to|how)|become|start (?:a|an|my)|find (?:a|an|my)|fix|paint (?:the|my)|visit|climb|ask (?:for|a|an|my|someone|\d)|have (?:a|an|the)|go on (?:a|an|the|my)|travel|pay off)\b)");
  const bool oneOff = found(trimmedText, oneOffPattern);

  // The guess. A count to reach by a date keeps its number when it names what is counted
  // ("Lose 10 pounds by the end of the year"); a bare count by a date is a one-time goal.
  std::optional<MeasureGuess> guess = measureGuess(text);
  if (guess && ((oneOff && guess->soft) ||
                (deadline && guess->measure.kind == "moveNumber" && guess->measure.start &&
                 *guess->measure.start == 0 && guess->measure.unit.empty()))) {
    guess.reset();
  }

  static const std::regex feelingWords = compile(
      R"(\bfeel(?:ing)?\b|\bbe (?:happier|calmer|kinder|more confident|more patient|less stressed|less anxious|more present)\b|\benjoy\b)");
  const bool doneOrNotGoal = !guess && oneOff;
  const bool feelingGoal = !guess && !doneOrNotGoal && found(text, feelingWords);

  std::string feelingObject;
  if (guess && guess->measure.kind == "howItFeels") {
    static const std::regex object = compile(
        R"(\b(?:pleased|happy|satisfied|content) with (my [a-z' -]+?)(?= by | every | each |$))");
    std::smatch m;
    if (std::regex_search(trimmedText, m, object)) feelingObject = text::trim(m[1].str());
  }

  std::string name;
  if (!feelingObject.empty() && wordsOf(feelingObject).size() <= 4) {
    name = "Feel good about " + feelingObject;
  } else {
    name = goalName(cleaned);
  }
  const std::string want = goalWant(cleaned);

  // The library goal.
  std::vector<const LibraryMatch*> candidates;
  for (const LibraryMatch& match : matches) {
    if (match.goal->scorecardId != chosen) continue;
    const bool limitGoal = match.goal->measures.front().kind == "stayUnder";
    if (limitGoal && !(guess && guess->measure.kind == "stayUnder")) continue;
    candidates.push_back(&match);
  }
  std::vector<const LibraryMatch*> counting;
  for (const LibraryMatch* match : candidates) {
    if (match->counts()) counting.push_back(match);
  }
  std::stable_sort(
      counting.begin(), counting.end(),
      [](const LibraryMatch* a, const LibraryMatch* b) { return a->score > b->score; });
  const LibraryMatch* taken = nullptr;
  if (doneOrNotGoal) {
    for (const LibraryMatch* match : counting) {
      if (match->goal->measures.front().kind == "doneOrNot" && match->score >= 3) {
        taken = match;
        break;
      }
    }
  } else {
    if (!counting.empty() && !isRepeating(counting.front()->goal->measures.front()) &&
        counting.front()->score >= 4.5) {
      taken = counting.front();
    } else {
      for (const LibraryMatch* match : counting) {
        if (isRepeating(match->goal->measures.front())) {
          taken = match;
          break;
        }
      }
    }
    for (std::size_t i = 0; !taken && i < scorecardHits.size(); ++i) {
      const char* fallback = defaultLibraryGoal(tagOf(scorecardHits[i]));
      if (!fallback) continue;
      for (const LibraryMatch* match : candidates) {
        if (match->goal->id == fallback) taken = match;
      }
    }
  }
  const bool strong = taken && taken->strong();
  const bool close = taken && taken->close();
  const bool topicOnly = taken && taken->words == 0;

  // The area.
  const plan::EffectiveScorecard* home = plan::builtInScorecard(chosen);
  std::string area = !scorecardHits.empty() ? topicRules()[scorecardHits.front().rule].area
                     : taken                ? taken->goal->area
                                            : home->areas.front();
  if (strong) area = taken->goal->area;
  if (std::find(home->areas.begin(), home->areas.end(), area) == home->areas.end()) {
    area = home->areas.front();
  }

  // The measures.
  Built built;
  const double weeksOrDefault = weeks ? *weeks : 12;
  auto libraryMeasures = [&] {
    std::vector<DraftMeasure> out;
    const auto& all = taken->goal->measures;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (i == 0 || all[i].kind != "moveNumber" || (all[i].start && *all[i].start == 0)) {
        out.push_back(all[i]);
      }
    }
    return out;
  };
  auto takeLibrary = [&](std::vector<DraftMeasure> list, bool withRhythm) {
    built.measures = std::move(list);
    built.libraryId = taken->goal->id;
    built.firstAction = taken->goal->firstAction;
    if (withRhythm) built.rhythm = taken->goal->rhythm;
  };
  auto afterFirst = [&](DraftMeasure first) {
    std::vector<DraftMeasure> list = libraryMeasures();
    list.front() = std::move(first);
    return list;
  };
  if (guess) {
    DraftMeasure v = guess->measure;
    const DraftMeasure* g = taken ? &taken->goal->measures.front() : nullptr;
    if (g && g->kind == "howMuch" && v.kind == "howMuch" && v.unit == "hours" &&
        g->unit == "minutes") {
      v.unit = "minutes";
      v.target *= 60;
    }
    if (v.kind == "moveNumber") {
      const DraftMeasure* z = nullptr;
      const DraftMeasure* u = nullptr;
      if (taken) {
        for (const DraftMeasure& m : taken->goal->measures) {
          if (!z && m.kind == "moveNumber") z = &m;
          if (strong && !u && m.role == "do" && isRepeating(m)) u = &m;
        }
      }
      const bool savingUp = v.unit == "dollars" && v.start && *v.start == 0;
      auto paced = [&](DraftMeasure q) {
        if (savingUp && q.kind == "howMuch" && q.unit == "dollars" && q.period == "week") {
          q.target = std::max(5.0, targetRounding(v.target / weeksOrDefault));
        }
        return q;
      };
      if (taken && z && u && unitsFit("moveNumber", v.unit, z->unit, close)) {
        std::vector<DraftMeasure> list;
        for (const DraftMeasure& m : taken->goal->measures) {
          if (&m == z) {
            DraftMeasure moved = m;
            moved.start = v.start;
            moved.target = v.target;
            list.push_back(moved);
          } else if (&m == u || m.kind != "moveNumber") {
            list.push_back(paced(m));
          }
        }
        takeLibrary(std::move(list), true);
      } else {
        DraftMeasure q = u ? paced(*u) : defaultMeasure();
        if (savingUp && !(q.kind == "howMuch" && q.unit == "dollars")) {
          q = paced(measure("howMuch", "do", "Dollars set aside this week", "dollars", "week", 0));
        }
        v.label = measureLabel(v, name, text, guess->thing);
        built.measures = std::vector<DraftMeasure>{q, v};
        if (taken && u) built.firstAction = taken->goal->firstAction;
      }
    } else if (v.kind == "howItFeels") {
      v.label = feelingObject.empty() ? feelingsLabel(text) : "How I feel about " + feelingObject;
      if (taken && strong && g->role == "do" && isRepeating(*g)) {
        DraftMeasure second = v;
        for (const DraftMeasure& m : taken->goal->measures) {
          if (m.kind == "howItFeels") {
            second = m;
            second.target = v.target;
            break;
          }
        }
        takeLibrary({*g, second}, true);
      } else {
        built.measures = std::vector<DraftMeasure>{defaultMeasure(), v};
      }
    } else if (guess->soft && taken && isRepeating(*g)) {
      if (v.target == 7 && g->kind == "howOften" && g->period == "week") {
        DraftMeasure first = *g;
        first.target = 7;
        takeLibrary(afterFirst(first), false);
        built.rhythm = "daily";
      } else {
        takeLibrary(libraryMeasures(), true);
      }
    } else if (taken && g->kind == v.kind && unitsFit(v.kind, v.unit, g->unit, close) &&
               (topicOnly || close || labelFits(g->label, g->unit, sentenceStems, [&] {
                  StemSet tagStems;
                  for (const TopicHit& hit : hits) {
                    for (const std::string& s : stemSet(tagOf(hit))) tagStems.insert(s);
                  }
                  return tagStems;
                }()))) {
      DraftMeasure m = *g;
      if (isDayLikeUnit(g->unit)) {
        m.period = "week";
        m.target = std::min(7.0, v.target);
      } else {
        m.period = v.period;
        m.target = v.target;
      }
      if (m.period != g->period && std::regex_search(g->label, perWeekWords())) {
        m.label = measureLabel(m, name, text, guess->thing);
      }
      if (m.period == g->period && m.target == g->target) {
        takeLibrary(afterFirst(m), true);
      } else {
        takeLibrary(afterFirst(m), false);
        built.rhythm = rhythmFor(m);
      }
    } else {
      v.label = measureLabel(v, name, text, guess->thing);
      built.measures = std::vector<DraftMeasure>{v};
    }
  } else if (doneOrNotGoal || (weeks && !taken)) {
    if (taken) {
      takeLibrary(libraryMeasures(), false);
    } else {
      DraftMeasure done = measure("doneOrNot", "do", "", "done", "week", 1);
      done.label = name;
      built.measures = std::vector<DraftMeasure>{done};
    }
    built.rhythm = "weekly";
  } else if (taken) {
    takeLibrary(libraryMeasures(), true);
    if (feelingGoal && std::none_of(built.measures->begin(), built.measures->end(),
                                    [](const DraftMeasure& m) { return m.kind == "howItFeels"; })) {
      DraftMeasure feeling = measure("howItFeels", "get", "", "rating", "week", 80);
      feeling.label = feelingsLabel(text);
      built.measures->push_back(feeling);
    }
  } else if (feelingGoal) {
    DraftMeasure feeling = measure("howItFeels", "get", "", "rating", "week", 80);
    feeling.label = feelingsLabel(text);
    built.measures = std::vector<DraftMeasure>{defaultMeasure(), feeling};
  } else {
    built.measures = std::vector<DraftMeasure>{defaultMeasure()};
  }

  // Only measures that can be scored; effort first.
  std::vector<DraftMeasure> measures;
  for (const DraftMeasure& m : built.measures.value_or(std::vector<DraftMeasure>{})) {
    if (scoring::isTargetComplete(m)) measures.push_back(m);
  }
  auto firstDo = std::find_if(measures.begin(), measures.end(),
                              [](const DraftMeasure& m) { return m.role == "do"; });
  if (firstDo == measures.end()) {
    measures.insert(measures.begin(), defaultMeasure());
  } else {
    std::rotate(measures.begin(), firstDo, firstDo + 1);
  }

  plan::GoalDraft draft;
  draft.scorecardId = chosen;
  draft.area = area;
  draft.name = name;
  draft.want = want;
  draft.why = "";
  draft.weeks = weeks ? *weeks : 12;
  draft.rhythm = built.rhythm ? *built.rhythm : rhythmFor(measures.front());
  draft.firstAction = built.firstAction ? *built.firstAction : firstStepFor(measures);
  draft.libraryId = built.libraryId;
  draft.measures = std::move(measures);
  return draft;
}

}  // namespace tovrika::goals::reader
