/*
 * Words the measures the reader drafts and picks their defaults, with every measure kind compared
 * as a string: howOften, howMuch, stayUnder, moveNumber, howItFeels or doneOrNot. measureLabel
 * builds a label for each kind from the goal name's first word, taken as the verb, and the
 * irregular forms in pastTense. labelFits decides whether a library measure's label matches the
 * sentence by the stems they share. rhythmFor and firstStepFor choose a check-in rhythm and a
 * first step from a measure's kind, period, unit and target.
 */
#include <algorithm>
#include <regex>

#include "goals/reader/amounts.h"
#include "goals/reader/internal.h"
#include "goals/reader/patterns.h"
#include "goals/reader/reader.h"
#include "support/text.h"

// The measures the reader proposes: their labels in the person's own verb, whether a
// library measure fits the sentence, and the rhythm and first step a measure suggests.
namespace tovrika::goals::reader {
namespace {

using plan::DraftMeasure;

struct PastTense {
  const char* verb;
  const char* past;
  const char* participle;
};

// A linear search for an exact, lowercased verb. It returns a pointer into the static table, which
// lives for the whole program, or null.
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

}  // namespace

std::string feelingsLabel(const std::string& text) {
  // Patterns are tried in order and the first that matches wins, so "stressed and tired" gives the
  // calm label. Only the first alternative in each pattern follows \b; the others can match inside
  // a word, so "enjoyed" matches joy.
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

std::string measureLabel(const DraftMeasure& m, const std::string& name, const std::string& text,
                         const std::string& thing) {
  const std::string unit = capitalised(m.unit);
  const std::vector<std::string> nameWords = wordsOf(name);
  // The name must have at least one word, because front() is read without a check.
  const std::string verb = letters::lowerText(nameWords.front());
  const PastTense* past = pastTense(verb);
  // The past form is used only when the table has the verb and it is not in pastNotUsed.
  const std::string iDid = past && !pastNotUsed(verb) ? past->past : "";
  if (m.kind == "howOften") {
    if (m.unit == "times" || isDayLikeUnit(m.unit)) {
      return unit + " I " + (iDid.empty() ? "did it" : iDid);
    }
    // A day period gives " per day"; any other period gives " this week".
    return unit + (m.period == "day" ? " per day" : " this week");
  }
  if (m.kind == "howMuch") {
    if (m.unit.empty()) return "Amount per " + m.period;
    if (m.unit == "dollars") {
      std::string label = "Dollars";
      // Only save, earn, give and donate add a participle, for example "Dollars given this week"
      // for donate.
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
      // The thing already names the unit: "drink" counted in drinks, "bpm" in bpm.
      if (pluralForm(thingWords.back()) == m.unit || unitWord(thingWords.back()) == m.unit ||
          m.unit == "times") {
        return capitalised(thing) + " " + c;
      }
      // For example, the thing "takeout" gives "Dollars spent on takeout this week".
      if (m.unit == "dollars") return "Dollars spent on " + thing + " " + c;
      return unit + " of " + thing + " " + c;
    }
    return m.unit == "times" ? "Times " + c : unit + " " + c;
  }
  if (m.kind == "moveNumber") {
    // A start of exactly 0 with a unit gives, for example, "Dollars saved so far" when the verb is
    // save.
    if (m.start && *m.start == 0 && !m.unit.empty()) {
      return unit + " " + (past ? std::string(past->participle) + " so far" : "so far");
    }
    // Otherwise the label is made from the name's words after the verb. "Lower my blood pressure"
    // loses "my" and gives "Blood pressure".
    std::vector<std::string> rest(nameWords.begin() + 1, nameWords.end());
    static const StemSet leading = {"my", "the", "a", "an", "our"};
    // Only leading words are dropped; the comparison is in lower case, but the words that stay
    // keep their original case.
    while (!rest.empty() && leading.count(letters::lowerText(rest.front()))) {
      rest.erase(rest.begin());
    }
    std::string out;
    for (const std::string& word : rest) {
      // A word holding any digit is skipped wherever it stands, so "Lose 10 pounds" gives
      // "Pounds".
      if (std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        continue;
      }
      if (!out.empty()) out += ' ';
      out += word;
    }
    return out.empty() ? "My number" : capitalised(out);
  }
  if (m.kind == "howItFeels") return feelingsLabel(text);
  // doneOrNot, and any kind not named above, use the goal name as the label.
  return name;
}

DraftMeasure measure(const char* kind, const char* role, const char* label, const char* unit,
                     const char* periodName, double target) {
  // Fields not set here, such as start, keep their defaults.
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

// These kinds are counted again each period; moveNumber and doneOrNot are not.
bool isRepeating(const DraftMeasure& m) {
  return m.kind == "howOften" || m.kind == "howMuch" || m.kind == "stayUnder" ||
         m.kind == "howItFeels";
}

bool unitsFit(const std::string& kind, const std::string& a, const std::string& b, bool close) {
  // Identical units always fit. Otherwise howOften accepts a count unit in a, or close; stayUnder
  // accepts only a = "times"; moveNumber accepts only an empty a; other kinds accept nothing more.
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
  // Period phrases are removed from the label before stemming, and the unit's stems are removed
  // from what is left.
  StemSet left = stemSet(std::regex_replace(label, perWeekWords(), " "));
  for (const std::string& s : stemSet(unit)) left.erase(s);
  if (left.empty()) return true;
  std::size_t shared = 0;
  for (const std::string& s : left) shared += sentence.count(s) || tagStems.count(s) ? 1 : 0;
  // At least half of the label's remaining stems must be in the sentence or the tag stems. For
  // "Pages read per day" with the unit "pages", only "read" is left, so one shared stem is enough;
  // with two stems left, one is also enough.
  return 2 * shared >= left.size();
}

std::string rhythmFor(const DraftMeasure& m) {
  if (m.kind == "moveNumber" || m.kind == "doneOrNot" || m.kind == "howItFeels") return "weekly";
  if (m.period == "day") return "daily";
  if (m.kind == "howOften") {
    // With a weekly period, a target of 5 or more is daily, 1 or less is weekly, and 3 is
    // twiceWeekly.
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
  // This scan covers every measure, while the checks above look only at the first.
  for (const DraftMeasure& m : measures) {
    if (m.kind == "moveNumber" && m.start && *m.start != 0) {
      return "Write down where the number is today";
    }
  }
  return "Choose a day and time to start";
}

}  // namespace tovrika::goals::reader
