/*
 * Tests the knowme tables and the pure functions that score answers kept as a map from id to
 * number. The table tests fix counts, order and sample wording. The scoring tests cover counts per
 * scorecard, focus areas, style sentences, trait results with their reversed statements, and the
 * conversion between personality answers and scale stops.
 */
#include "goals/knowme/knowme.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "goals/library/library.h"
#include "plan/scorecards.h"

namespace tovrika::knowme {
namespace {

using plan::Json;

// Statements come ten per built-in scorecard, in scorecard order, so i / 10 gives the scorecard's
// index: statement 25 belongs to the third scorecard. Each id must be unique, and each tag must be
// one of its own scorecard's topics.
TEST(KnowMeTables, TenStatementsPerScorecardEachOnATopicOfItsOwnScorecard) {
  const auto& all = statements();
  ASSERT_EQ(all.size(), 40u);
  std::set<std::string> ids;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Statement& s = all[i];
    SCOPED_TRACE(s.id);
    EXPECT_EQ(s.scorecardId, plan::builtInScorecards()[i / 10].id);
    // insert returns false in second when the id is already in the set.
    EXPECT_TRUE(ids.insert(s.id).second) << "repeated id";
    const auto& own = goals::scorecardTopics(s.scorecardId);
    EXPECT_NE(std::find(own.begin(), own.end(), s.tag), own.end());
  }
}

TEST(KnowMeTables, FourStatementsPerTraitInTraitOrder) {
  std::vector<std::string> order;
  for (const Trait& t : traits()) order.push_back(t.id);
  EXPECT_EQ(order, (std::vector<std::string>{"open", "organized", "outgoing", "warm", "steady"}));
  ASSERT_EQ(personalityStatements().size(), 20u);
  for (const Trait& t : traits()) {
    int count = 0;
    // The bool comparison adds as 0 or 1, counting the statements of this trait.
    for (const auto& p : personalityStatements()) count += p.trait == t.id;
    EXPECT_EQ(count, 4) << t.id;
  }
}

// Written out by hand from the questionnaires' own words, so a slip in the tables shows.
TEST(KnowMeTables, SampleRowsMatchTheirWordsExactly) {
  // Index 6 is the seventh Healthy Me statement, index 17 the eighth of the second scorecard, and
  // index 39 the last of all forty.
  const Statement& water = statements()[6];
  EXPECT_EQ(water.id, "s-h-07");
  EXPECT_EQ(water.tag, "water");
  EXPECT_EQ(water.text, "I drink plenty of water through the day");
  const Statement& gratitude = statements()[17];
  EXPECT_EQ(gratitude.id, "s-p-08");
  EXPECT_EQ(gratitude.text, "I often tell the people in my life what I appreciate about them");
  const Statement& last = statements()[39];
  EXPECT_EQ(last.id, "s-b-10");
  EXPECT_EQ(last.tag, "habits");

  ASSERT_EQ(styleQuestions().size(), 3u);
  const StyleQuestion& group = styleQuestions()[1];
  EXPECT_EQ(group.id, "extrovert");
  EXPECT_EQ(group.question, "How do I usually show up in a group?");
  EXPECT_EQ(group.firstEnd, "Quiet and reserved");
  EXPECT_EQ(group.secondEnd, "Outgoing and talkative");
  // A style question's sentences line up with the five stops, so index 2 is the sentence for stop
  // 0, which StyleSentences below expects for extrovert at 0.
  EXPECT_EQ(group.sentences[2], "Sometimes quiet, sometimes outgoing.");

  const Trait& warm = traits()[3];
  EXPECT_EQ(warm.name, "Tuned in to others");
  EXPECT_EQ(warm.lowPole, "Keeps my own counsel");
  EXPECT_EQ(warm.highPole, "Feels with others");
  EXPECT_EQ(warm.low,
            "You tend to keep your mind on your own tasks more than on other people's feelings.");

  const PersonalityStatement& p = personalityStatements()[6];
  EXPECT_EQ(p.id, "ipip-warm-2");
  EXPECT_EQ(p.trait, "warm");
  EXPECT_TRUE(p.reverse);
  EXPECT_EQ(p.text, "I am not interested in other people's problems");
  EXPECT_FALSE(personalityStatements()[0].reverse);
}

// Every Healthy Me statement at 10 but the ones named.
Answers healthyAllTenBut(Answers changed) {
  // Every Healthy Me statement is set to 10 first, then the changed entries are laid over them.
  // changed may also add ids from other scorecards.
  Answers out;
  for (const Statement& s : statements()) {
    if (s.scorecardId == "healthy") out[s.id] = 10;
  }
  for (const auto& [id, value] : changed) out[id] = value;
  return out;
}

TEST(KnowMe, AnsweredCountCountsOnlyTheScorecardsOwnStatements) {
  // 0 and -10 count as answers. s-x-99 belongs to no scorecard, so it is counted nowhere.
  Answers answers = {{"s-h-01", 0}, {"s-h-10", -10}, {"s-m-01", 5}, {"s-x-99", 5}};
  EXPECT_EQ(answeredCount(answers, "healthy"), 2);
  EXPECT_EQ(answeredCount(answers, "money"), 1);
  EXPECT_EQ(answeredCount(answers, "people"), 0);
  EXPECT_EQ(answeredCount(healthyAllTenBut({}), "healthy"), 10);
}

TEST(KnowMe, FocusAreas) {
  using Ids = std::optional<std::vector<std::string>>;
  struct Row {
    int line;
    Answers answers;
    Ids scorecards;
    std::vector<std::string> expected;
  };
  // Focus areas average the answers per tag, list the lowest averages first and keep at most
  // three. Answered tags are never dropped for being high, as the 10s in the first rows show.
  const Row rows[] = {
      // Water at -5 and the phone at 0; the rest tie at 10 and keep statement order.
      {__LINE__,
       healthyAllTenBut({{"s-h-07", -5}, {"s-h-10", 0}}),
       std::nullopt,
       {"water", "screens", "movement"}},
      // Sleep's two statements average to 0: it is listed once, at 0.
      {__LINE__,
       healthyAllTenBut({{"s-h-03", -10}, {"s-h-04", 10}}),
       std::nullopt,
       {"sleep", "movement", "strength"}},
      // Averaged, not added: sleep at -5 and -5 is -5, after water at -10.
      {__LINE__,
       healthyAllTenBut({{"s-h-03", -5}, {"s-h-04", -5}, {"s-h-07", -10}}),
       std::nullopt,
       {"water", "sleep", "movement"}},
      // Equal averages keep the order in which the tags first met an answer.
      {__LINE__,
       {{"s-b-02", 0}, {"s-h-09", 0}, {"s-p-06", 0}, {"s-p-07", 0}},
       std::nullopt,
       {"outdoors", "community", "reading"}},
      // Only the scorecards asked for; the order they are asked in does not matter.
      {__LINE__,
       {{"s-h-01", -10}, {"s-m-03", 5}, {"s-b-01", 0}, {"s-m-04", -5}},
       Ids{std::vector<std::string>{"money", "better"}},
       {"saving", "learning", "budget"}},
      {__LINE__, {{"s-h-01", -10}}, Ids{std::vector<std::string>{"people"}}, {}},
      // Fewer than three answered tags, and answers to statements that do not exist.
      {__LINE__, {{"s-m-02", 5}, {"s-m-01", 10}, {"gone", -10}}, std::nullopt, {"awareness"}},
      {__LINE__, {}, std::nullopt, {}},
  };
  // Each row runs focusAreas on its answers and the optional scorecard filter and compares the
  // whole list.
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    EXPECT_EQ(focusAreas(row.answers, row.scorecards), row.expected);
  }
}

TEST(KnowMe, TagLabels) {
  EXPECT_EQ(tagLabel("water"), "Drinking water");
  EXPECT_EQ(tagLabel("reachout"), "Reaching out");
  EXPECT_EQ(tagLabel("hobbies"), "Hobbies");
  // An empty tag gives an empty label rather than an error.
  EXPECT_EQ(tagLabel(""), "");
}

TEST(KnowMe, StyleSentences) {
  struct Row {
    int line;
    Answers style;
    std::optional<std::string> expected;
  };
  // No style answers give no sentence at all, not an empty string.
  const Row rows[] = {
      {__LINE__, {}, std::nullopt},
      {__LINE__, {{"earlyBird", -5}}, "More of a night owl."},
      {__LINE__, {{"earlyBird", 10}}, "A morning person."},
      {__LINE__, {{"extrovert", -10}}, "Quiet and reserved in a group."},
      {__LINE__, {{"energizedByOthers", 0}}, "Recharges both alone and with people."},
      // Sizes between the stops: mild below 10, strong from 10 up.
      {__LINE__, {{"energizedByOthers", -7}}, "Mostly recharges alone."},
      {__LINE__, {{"energizedByOthers", 12}}, "Recharges with people."},
      // Always in question order, joined by single spaces; unknown ids are not questions.
      {__LINE__,
       {{"energizedByOthers", 5}, {"extrovert", 0}, {"earlyBird", -10}, {"lateBird", 10}},
       "A night owl. Sometimes quiet, sometimes outgoing. Mostly recharges with people."},
  };
  // Each row compares the optional sentence, so a wrong nullopt fails as surely as wrong words.
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    EXPECT_EQ(styleSentence(row.style), row.expected);
  }
}

// Finds a trait's result by id and throws logic_error when it is missing, so the test fails with
// an exception instead of reading a result that is not there.
TraitResult resultOf(const std::vector<TraitResult>& results, const std::string& id) {
  for (const TraitResult& r : results) {
    if (r.trait->id == id) return r;
  }
  throw std::logic_error("no trait " + id);
}

TEST(KnowMe, OrganizedHasNoResultUntilAllFourAreAnswered) {
  // With three of the four organized answers, the JSON carries answered and progress but no mean,
  // level or words, and traitLevels stays empty.
  Answers answers = {{"ipip-organized-1", 5}, {"ipip-organized-2", 1}, {"ipip-organized-3", 4}};
  Json three = toJson(resultOf(traitResults(answers), "organized"));
  EXPECT_EQ(three, (Json{{"trait", "organized"},
                         {"name", "Organized"},
                         {"lowPole", "Keeps it loose"},
                         {"highPole", "Likes order"},
                         {"answered", 3},
                         {"progress", "3 of 4 answered so far."}}));
  EXPECT_TRUE(traitLevels(answers).empty());

  // A reversed answer counts as 6 minus itself. ipip-organized-2 is reversed as well (1 counts as
  // 5), so the mean is (5 + 5 + 4 + 4) / 4 = 4.5, and the position is (4.5 - 1) / 4 = 0.875.
  answers["ipip-organized-4"] = 2;  // reversed: counts as 4
  Json four = toJson(resultOf(traitResults(answers), "organized"));
  EXPECT_EQ(four["answered"], 4);
  EXPECT_EQ(four["mean"], 4.5);
  EXPECT_EQ(four["level"], "high");
  EXPECT_EQ(four["words"], "You like order and tend to get things done right away.");
  EXPECT_EQ(four["position"], 0.875);
  EXPECT_EQ(four["description"],
            "Between \"Keeps it loose\" and \"Likes order\": closer to the second");
  EXPECT_FALSE(four.contains("progress"));
  EXPECT_EQ(traitLevels(answers), (plan::Map<std::string>{{"organized", "high"}}));
}

// (5 + 5 + 1 + 1) / 4 = 3, and 3 lands in the middle level.
TEST(KnowMe, SteadyAllALotLikeMeIsTheMiddle) {
  Answers answers;
  for (int i = 1; i <= 4; ++i) answers["ipip-steady-" + std::to_string(i)] = 5;
  const TraitResult steady = resultOf(traitResults(answers), "steady");
  EXPECT_EQ(steady.mean, 3.0);  // two of the four are reversed to 1
  EXPECT_EQ(steady.level, "middle");
  EXPECT_EQ(toJson(steady)["words"], "Your mood moves sometimes, and you find your footing again.");
  EXPECT_EQ(toJson(steady)["description"],
            "Between \"Feels it strongly\" and \"Stays even\": about in the middle");
}

// "Open to ideas" has one straight statement and three reversed ones.
TEST(KnowMe, TraitLevelBounds) {
  struct Row {
    int line;
    double first, second;  // the answers to ipip-open-1 and ipip-open-2; the other two are 3
    double mean;
    const char* level;
  };
  // Only ipip-open-1 is straight: 5 and 2 give (5 + 4 + 3 + 3) / 4 = 3.75, which is high. Means of
  // 3.5 and 2.5 stay middle, while 2.25 and 2 are low, so both bounds of the middle are inclusive.
  const Row rows[] = {
      {__LINE__, 5, 3, 3.5, "middle"}, {__LINE__, 1, 3, 2.5, "middle"},
      {__LINE__, 5, 2, 3.75, "high"},  {__LINE__, 1, 4, 2.25, "low"},
      {__LINE__, 1, 5, 2, "low"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    Answers answers = {{"ipip-open-1", row.first},
                       {"ipip-open-2", row.second},
                       {"ipip-open-3", 3},
                       {"ipip-open-4", 3}};
    const TraitResult open = resultOf(traitResults(answers), "open");
    EXPECT_EQ(open.mean, row.mean);
    EXPECT_EQ(open.level, row.level);
  }
}

TEST(KnowMe, AnswersOutsideOneToFiveDoNotCountTowardATrait) {
  // 7 lies outside 1 to 5, so only three answers count and there is no mean. Setting the fourth
  // answer to 0 changes nothing.
  Answers answers = {
      {"ipip-warm-1", 4}, {"ipip-warm-2", 2}, {"ipip-warm-3", 4}, {"ipip-warm-4", 7}};
  const TraitResult warm = resultOf(traitResults(answers), "warm");
  EXPECT_EQ(warm.answered, 3);
  EXPECT_EQ(warm.mean, std::nullopt);
  answers["ipip-warm-4"] = 0;
  EXPECT_EQ(resultOf(traitResults(answers), "warm").answered, 3);
}

TEST(KnowMe, PersonalityAnsweredCountsTheTwentyOnly) {
  // open-1 is not one of the twenty ids, so only two answers count.
  Answers answers = {{"ipip-open-1", 1}, {"ipip-steady-4", 5}, {"open-1", 3}};
  EXPECT_EQ(personalityAnswered(answers), 2);
  // Once every statement is answered with 3, all five traits have a level.
  for (const auto& p : personalityStatements()) answers[p.id] = 3;
  EXPECT_EQ(personalityAnswered(answers), 20);
  EXPECT_EQ(traitLevels(answers).size(), 5u);
}

TEST(KnowMe, PersonalityScaleStops) {
  // Each pair is checked both ways: stop from answer and answer from stop.
  const std::pair<double, double> answerAndStop[] = {{1, -10}, {2, -5}, {3, 0}, {4, 5}, {5, 10}};
  for (const auto& [answer, stop] : answerAndStop) {
    SCOPED_TRACE(answer);
    EXPECT_EQ(personalityStop(answer), stop);
    EXPECT_EQ(personalityAnswerOfStop(stop), answer);
  }
}

}  // namespace
}  // namespace tovrika::knowme
