/*
 * Turns one sentence into a goal draft in fixed stages: it cleans and normalises the text, scores
 * topic rules and library goals, picks a scorecard, decides from deadline and one-off wording
 * whether the number guess stands, names the goal, picks a library goal, settles the area, builds
 * the measures and keeps only complete ones, effort first. Each stage reads the locals of the
 * stages before it: the chosen scorecard filters the library candidates, and the taken goal, guess
 * and flags choose the measure branch. Whatever the branch leaves unset in Built falls back to
 * values worked out from the final measures.
 */
#include "goals/reader/reader.h"

#include <algorithm>
#include <regex>

#include "goals/reader/amounts.h"
#include "goals/reader/internal.h"
#include "goals/reader/patterns.h"
#include "goals/reader/wording.h"
#include "plan/dates.h"
#include "plan/scorecards.h"
#include "scoring/target.h"
#include "support/text.h"

namespace tovrika::goals::reader {
namespace {

using plan::DraftMeasure;

// A hint counts only when present and a recognised scorecard id; otherwise the sentence decides.
bool isHint(const std::optional<std::string>& scorecardId) {
  return scorecardId && plan::isScorecardId(*scorecardId);
}

// What the building of the measures settles; what it leaves unset falls back afterwards.
struct Built {
  std::optional<std::vector<DraftMeasure>> measures;
  std::optional<std::string> libraryId, firstAction, rhythm;
};

}  // namespace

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
    // Each scorecard's total is its topic hit scores plus a quarter of its best counting library
    // score, capped at 0.75. Only a strictly higher total replaces the best, so ties keep the
    // earlier id in kOrder and a sentence with no hits and no counting matches stays "healthy".
    // Example: a people hit of 2.5 beats healthy's hit of 1 plus min(0.75, 4 / 4) = 1.75.
    double best = 0;
    for (const char* id : kOrder) {
      double total = 0;
      for (const TopicHit& hit : hits) {
        if (std::string_view(ruleOf(hit).scorecardId) == id) total += hit.score;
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

  // Strongest first and only of the chosen scorecard; the first of these sets the area and each
  // may name a fallback library goal.
  std::vector<TopicHit> scorecardHits;
  for (const TopicHit& hit : strongestFirst(hits)) {
    if (chosen == ruleOf(hit).scorecardId) scorecardHits.push_back(hit);
  }
  const std::optional<int> weeks = weeksFromDates(text, today);
  static const std::regex deadlineWords = compile(R"(\b(?:by|before|within|until|till)\b)");
  // A deadline needs both a week count read from a date and one of these words.
  const bool deadline = weeks && found(text, deadlineWords);
  static const std::regex oneOffPattern = compile(
      R"(^(?:finally )?(?:finish|complete|pass|book|buy|sign up|join|launch|publish|apply|graduate|move (?:to|into|out)|renew|schedule|organi[sz]e|clean out|clear out|declutter|host|plan (?:a|an|my|our|the)|write (?:down |up |out )?(?:a|an|my|the)|build (?:a|an|my|the)|get (?:a|an|my|the|promoted|married|certified|licensed|hired|organized)|take (?:a|an|my|the|\d)|run (?:a|an|my|the)|make (?:a|an|my|the)|create (?:a|an|my|the)|set up|open (?:a|an|my)|update|file|earn (?:a|an|my|the)|learn (?:to|how)|become|start (?:a|an|my)|find (?:a|an|my)|fix|paint (?:the|my)|visit|climb|ask (?:for|a|an|my|someone|\d)|have (?:a|an|the)|go on (?:a|an|the|my)|travel|pay off)\b)");
  // Tested on the trimmed text so that leading spaces cannot keep the anchored pattern from
  // matching the opening verb.
  const bool oneOff = found(trimmedText, oneOffPattern);

  // The guess. A count to reach by a date keeps its number when it names what is counted
  // ("Lose 10 pounds by the end of the year"); a bare count by a date is a one-time goal.
  std::optional<MeasureGuess> guess = measureGuess(text);
  // A soft guess in a sentence that opens with a one-off verb is dropped as well, so such a goal
  // becomes done-or-not.
  if (guess && ((oneOff && guess->soft) ||
                (deadline && guess->measure.kind == "moveNumber" && guess->measure.start &&
                 *guess->measure.start == 0 && guess->measure.unit.empty()))) {
    guess.reset();
  }

  static const std::regex feelingWords = compile(
      R"(\bfeel(?:ing)?\b|\bbe (?:happier|calmer|kinder|more confident|more patient|less stressed|less anxious|more present)\b|\benjoy\b)");
  // The two flags exclude each other: a one-off sentence without a guess is done-or-not, and
  // feeling words count only when it is neither.
  const bool doneOrNotGoal = !guess && oneOff;
  const bool feelingGoal = !guess && !doneOrNotGoal && found(text, feelingWords);

  std::string feelingObject;
  if (guess && guess->measure.kind == "howItFeels") {
    // The object is taken lazily up to " by ", " every ", " each " or the end, so "happy with my
    // garden every week" gives "my garden".
    static const std::regex object = compile(
        R"(\b(?:pleased|happy|satisfied|content) with (my [a-z' -]+?)(?= by | every | each |$))");
    std::smatch m;
    if (std::regex_search(trimmedText, m, object)) feelingObject = text::trim(m[1].str());
  }

  std::string name;
  // Objects of more than four words fall back to the name made from the sentence.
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
    // A library goal whose first measure is a limit is a candidate only when the guess is itself a
    // limit.
    const bool limitGoal = match.goal->measures.front().kind == "stayUnder";
    if (limitGoal && !(guess && guess->measure.kind == "stayUnder")) continue;
    candidates.push_back(&match);
  }
  std::vector<const LibraryMatch*> counting;
  for (const LibraryMatch* match : candidates) {
    if (match->counts()) counting.push_back(match);
  }
  // Stable, so equal scores keep the library's order.
  std::stable_sort(
      counting.begin(), counting.end(),
      [](const LibraryMatch* a, const LibraryMatch* b) { return a->score > b->score; });
  const LibraryMatch* taken = nullptr;
  if (doneOrNotGoal) {
    for (const LibraryMatch* match : counting) {
      // A one-off sentence takes only a done-or-not library goal scoring at least 3, and gets no
      // topic fallback.
      if (match->goal->measures.front().kind == "doneOrNot" && match->score >= 3) {
        taken = match;
        break;
      }
    }
  } else {
    // The top counting match is taken outright only when its first measure does not repeat and it
    // scores 4.5 or more; otherwise the best-scoring match whose first measure repeats.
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
    // Failing both, each scorecard hit, strongest first, may name a default library goal, taken
    // when it is among the candidates even if it does not count.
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
  // A taken goal with no matched words came in through topics alone.
  const bool topicOnly = taken && taken->words == 0;

  // The area.
  const plan::EffectiveScorecard* home = plan::builtInScorecard(chosen);
  // Area falls back from the strongest hit's area to the taken goal's area to the scorecard's
  // first; a strong match overrides, and an area outside the scorecard's list resets to its first.
  std::string area = !scorecardHits.empty() ? ruleOf(scorecardHits.front()).area
                     : taken                ? taken->goal->area
                                            : home->areas.front();
  if (strong) area = taken->goal->area;
  if (std::find(home->areas.begin(), home->areas.end(), area) == home->areas.end()) {
    area = home->areas.front();
  }

  // The measures.
  Built built;
  // Without a date the goal runs 12 weeks, which also sets the pace of a savings target.
  const double weeksOrDefault = weeks ? *weeks : 12;
  auto libraryMeasures = [&] {
    std::vector<DraftMeasure> out;
    const auto& all = taken->goal->measures;
    for (std::size_t i = 0; i < all.size(); ++i) {
      // The first measure is always kept; a later moveNumber survives only when it starts at 0.
      if (i == 0 || all[i].kind != "moveNumber" || (all[i].start && *all[i].start == 0)) {
        out.push_back(all[i]);
      }
    }
    return out;
  };
  // Links the draft to the library goal and its first action; when withRhythm is false the caller
  // sets the rhythm or it is worked out later from the first measure.
  auto takeLibrary = [&](std::vector<DraftMeasure> list, bool withRhythm) {
    built.measures = std::move(list);
    built.libraryId = taken->goal->id;
    built.firstAction = taken->goal->firstAction;
    if (withRhythm) built.rhythm = taken->goal->rhythm;
  };
  auto afterFirst = [&](DraftMeasure first) {
    std::vector<DraftMeasure> list = libraryMeasures();
    // Needs a taken goal; the guess-shaped measure replaces only the library's first measure.
    list.front() = std::move(first);
    return list;
  };
  if (guess) {
    DraftMeasure v = guess->measure;
    const DraftMeasure* g = taken ? &taken->goal->measures.front() : nullptr;
    // Converted so the library's minutes measure can be kept: 1.1 hours becomes 66 minutes,
    // multiplied removing the floating-point error.
    if (g && g->kind == "howMuch" && v.kind == "howMuch" && v.unit == "hours" &&
        g->unit == "minutes") {
      v.unit = "minutes";
      v.target = multiplied(v.target, 60);
    }
    if (v.kind == "moveNumber") {
      const DraftMeasure* z = nullptr;
      const DraftMeasure* u = nullptr;
      if (taken) {
        for (const DraftMeasure& m : taken->goal->measures) {
          if (!z && m.kind == "moveNumber") z = &m;
          // The effort measure is borrowed only from a strong match.
          if (strong && !u && m.role == "do" && isRepeating(m)) u = &m;
        }
      }
      const bool savingUp = v.unit == "dollars" && v.start && *v.start == 0;
      auto paced = [&](DraftMeasure q) {
        if (savingUp && q.kind == "howMuch" && q.unit == "dollars" && q.period == "week") {
          // Weekly set-aside is the total over the weeks, rounded to a person's number and at
          // least 5: 1000 over 12 weeks is 83.33, which rounds to 85.
          q.target = std::max(5.0, targetRounding(v.target / weeksOrDefault));
        }
        return q;
      };
      // With both measures present and units fitting, the library list is kept with its first
      // moveNumber carrying the guess's start and target; other moveNumbers are dropped and the
      // rest paced.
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
        // Otherwise an effort measure goes before the guessed number; saving up forces a weekly
        // dollars measure when the borrowed one is not one.
        DraftMeasure q = u ? paced(*u) : defaultMeasure();
        if (savingUp && !(q.kind == "howMuch" && q.unit == "dollars")) {
          q = paced(measure("howMuch", "do", "Dollars set aside this week", "dollars", "week", 0));
        }
        v.label = measureLabel(v, name, text, guess->thing);
        built.measures = std::vector<DraftMeasure>{q, v};
        // The library's first action is reused here although the draft is not linked to it.
        if (taken && u) built.firstAction = taken->goal->firstAction;
      }
    } else if (v.kind == "howItFeels") {
      v.label = feelingObject.empty() ? feelingsLabel(text) : "How I feel about " + feelingObject;
      // A strong match supplies its repeating effort measure and its own feeling measure carrying
      // the guessed target; otherwise the default effort measure goes first.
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
      // A soft guess of 7 against a weekly how-often measure becomes 7 a week with a daily rhythm;
      // any other soft guess is set aside for the library's measures.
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
      // A day-like unit is counted per week and capped at 7, since a week has no more days.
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
      // The library's rhythm stays only when neither period nor target changed.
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
    // A feeling sentence adds a weekly rating of 80 unless the library goal already has a feeling
    // measure.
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
  // Unset measures read as an empty list, which the next step fills with the default measure.
  for (const DraftMeasure& m : built.measures.value_or(std::vector<DraftMeasure>{})) {
    if (scoring::isTargetComplete(m)) measures.push_back(m);
  }
  auto firstDo = std::find_if(measures.begin(), measures.end(),
                              [](const DraftMeasure& m) { return m.role == "do"; });
  if (firstDo == measures.end()) {
    measures.insert(measures.begin(), defaultMeasure());
  } else {
    // Moves the first effort measure to the front and keeps the others' order: [get A, do B, get
    // C] becomes [do B, get A, get C].
    std::rotate(measures.begin(), firstDo, firstDo + 1);
  }

  plan::GoalDraft draft;
  draft.scorecardId = chosen;
  draft.area = area;
  draft.name = name;
  draft.want = want;
  draft.why = "";
  draft.weeks = weeks ? *weeks : 12;
  // The rhythm fallback reads the reordered first measure, so it always comes from an effort
  // measure.
  draft.rhythm = built.rhythm ? *built.rhythm : rhythmFor(measures.front());
  draft.firstAction = built.firstAction ? *built.firstAction : firstStepFor(measures);
  draft.libraryId = built.libraryId;
  draft.measures = std::move(measures);
  return draft;
}

}  // namespace tovrika::goals::reader
