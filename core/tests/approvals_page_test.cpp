// Ostrel's page and its cards: what each kind of proposal shows about its subject, the options
// that still fit, the buttons' words, the banner and headings, the empty page, the proposals
// decided earlier and the toast after approving everything at once.
#include "views/approvals/approvals_page.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "door_calls.h"
#include "plan/actions.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "scoring_fixture.h"
#include "support/clock.h"
#include "views/approvals/approve_all.h"
#include "views/approvals/proposal_card.h"

namespace tovrika::views::approvals::approvals_tests {
namespace {

using Json = nlohmann::json;
using scoring_fixture::kToday;  // Wednesday 2025-03-05

// Milliseconds in a day, the unit that createdAt and decidedAt use in these proposals.
constexpr double kDayMillis = 86400000;

// Noon (UTC) of a day: the same calendar day wherever the tests run.
double noonOf(const std::string& date) {
  // dayNumber is dereferenced, so callers must pass valid dates; day number n maps to n × 86400000
  // + 43200000 ms.
  return static_cast<double>(*dates::dayNumber(date)) * kDayMillis + kDayMillis / 2;
}

Json optionJson(const std::string& id, const std::string& label, Json change) {
  return {{"id", id}, {"label", label}, {"change", std::move(change)}};
}

Json proposalJson(const std::string& id, const std::string& kind, std::vector<Json> options,
                  const std::string& goalId = "") {
  // Each proposal starts out waiting and created at noon of kToday, with its title, reason and key
  // built from its id: pC gives Title pC, Reason pC and key:pC.
  Json p = {{"id", id},
            {"kind", kind},
            {"title", "Title " + id},
            {"reason", "Reason " + id},
            {"key", "key:" + id},
            {"state", "waiting"},
            {"createdAt", noonOf(kToday)},
            {"options", Json(std::move(options))}};
  // When no goal is given, goalId is left out rather than set empty.
  if (!goalId.empty()) p["goalId"] = goalId;
  return p;
}

Json meDoChange(const std::string& item, const std::string& goalId = "") {
  // Every Me Do change built here is for the healthy scorecard at priority 8, and is tied to a
  // goal only when one is given.
  Json c = {{"type", "addMeDo"},
            {"item", item},
            {"scorecards", Json::array({"healthy"})},
            {"priority", 8}};
  if (!goalId.empty()) c["goalId"] = goalId;
  return c;
}

Json openChange(const std::string& route) {
  return {{"type", "open"}, {"route", route}};
}

// Walk more: Off course at 35% last week after 50% the week before, so behind pace, with a
// why. Finish the course: a done-or-not goal that ended on Saturday. Save more: scored only
// this week so far.
plan::Plan cardPlan() {
  plan::Plan plan;
  // Walk more runs from 2025-01-06 to 2025-12-31; with kToday on 2025-03-05, that leaves 301 days.
  plan::Goal walk = scoring_fixture::goal("g1", "healthy", 1, "2025-01-06", "2025-12-31");
  walk.name = "Walk more";
  walk.why = " For my kids ";
  plan::Goal course = scoring_fixture::goal("g2", "better", 1, "2025-01-06", "2025-03-01");
  course.name = "Finish the course";
  plan::Goal save = scoring_fixture::goal("g3", "money", 1, "2025-01-06", "2025-12-31");
  save.name = "Save more";
  plan.goals = {walk, course, save};
  plan.measures = {scoring_fixture::measure("m1", "howOften", 100, "week", std::nullopt, "g1"),
                   scoring_fixture::measure("m2", "doneOrNot", 1, "week", std::nullopt, "g2"),
                   scoring_fixture::measure("m3", "howOften", 100, "week", std::nullopt, "g3")};
  // m1 has two full past weeks, 50 and then 35. m3 has only the week starting 2025-03-03, the week
  // kToday falls in. The course measure m2 has no check-ins.
  plan.checkIns = {scoring_fixture::checkIn("m1", "2025-02-17", 50),
                   scoring_fixture::checkIn("m1", "2025-02-24", 35),
                   scoring_fixture::checkIn("m3", "2025-03-03", 40)};
  return plan;
}

Json courseCorrection(const std::string& id = "pC") {
  // Three options for g1: add a task, move the end date from 2025-12-31 to 2026-01-28, or set m1's
  // target to 75.
  return proposalJson(
      id, "courseCorrection",
      {optionJson("o1", "Add a Me Action",
                  {{"type", "addAction"},
                   {"goalId", "g1"},
                   {"text", "Pick the smallest next step and do it today"},
                   {"kind", "task"}}),
       optionJson("o2", "Move the date",
                  {{"type", "moveDate"}, {"goalId", "g1"}, {"endDate", "2026-01-28"}}),
       optionJson("o3", "Lower my target",
                  {{"type", "setTarget"}, {"measureId", "m1"}, {"target", 75}})},
      "g1");
}

Json evaluate() {
  // Its lone option only opens the course goal g2.
  return proposalJson("pE", "evaluate", {optionJson("o4", "Open the goal", openChange("goal.g2"))},
                      "g2");
}

Json balance() {
  // A balance proposal names a scorecard instead of a goal; it has one option that adds a Me Do
  // and one that only opens a page.
  Json p = proposalJson("pB", "balance",
                        {optionJson("o5", "Add a Me Do", meDoChange("Call a friend", "g1")),
                         optionJson("o6", "Open Me and People", openChange("scorecard.people"))});
  p["scorecardId"] = "people";
  return p;
}

Json vitalFew() {
  // One option whose change is a batch of three Me Dos; the last has no goal and spaces around its
  // item, which the card shows trimmed.
  return proposalJson(
      "pV", "vitalFew",
      {optionJson("o7", "Add 3 Me Dos",
                  {{"type", "batch"},
                   {"changes",
                    {meDoChange("Walk at lunch", "g1"), meDoChange("Move $20 to savings", "g3"),
                     meDoChange(" Tidy the desk ")}}})});
}

Json review() {
  return proposalJson("pR", "weeklyReview",
                      {optionJson("o8", "Start the review", openChange("review"))});
}

Json nudge() {
  // Its lone option is a none change, which the cards below treat as opening the check-in.
  return proposalJson("pN", "checkInNudge", {optionJson("o9", "Check in now", {{"type", "none"}})});
}

Json newGoal() {
  // The draft gives the new goal a scorecard, a name and a length in weeks.
  Json draft = {{"scorecardId", "people"}, {"name", "Call Mom weekly"}, {"weeks", 4}};
  return proposalJson(
      "pG", "newGoal",
      {optionJson("o10", "Add goal: Call Mom weekly", {{"type", "addGoal"}, {"draft", draft}})});
}

plan::Plan withProposals(plan::Plan plan, const std::vector<Json>& proposals) {
  // The plan is taken by value, and each JSON proposal is converted and appended in the order
  // given; the page tests rely on this as the plan order.
  for (const auto& p : proposals) plan.proposals.push_back(plan::fromJson<plan::Proposal>(p));
  return plan;
}

Json cardOf(const plan::Plan& plan, const std::string& id) {
  // Each call gets a fresh cache synced to kToday, so every card is scored against the same day
  // whatever earlier rows did.
  scoring::ScoringCache cache;
  cache.sync(plan, kToday);
  return proposalCardById(cache, plan, id);
}

Json pageOf(const plan::Plan& plan) {
  scoring::ScoringCache cache;
  cache.sync(plan, kToday);
  // Built the same way as cardOf, but returns the whole page.
  return approvalsPageJson(cache, plan);
}

std::vector<std::string> textsOf(const Json& list, const char* field) {
  std::vector<std::string> out;
  // Collects one field from each item; get throws if that field is not a string.
  for (const auto& item : list) out.push_back(item[field].get<std::string>());
  return out;
}

// The store's actions carry out "now"; the plan's proposals were raised on kToday.
class StoreClock : public ::testing::Test {
 protected:
  // Actions stamp with the clock's now. Fixing now at noon of kToday puts those stamps on the day
  // the proposals were raised, and TearDown lifts the override again.
  void SetUp() override { clock::setNowOverride(noonOf(kToday)); }
  void TearDown() override { clock::setNowOverride(std::nullopt); }

  static void act(plan::Plan& plan, const std::string& name, const Json& args) {
    // A failed action is reported with its name and error message.
    auto done = plan::dispatchAction(plan, name, args);
    ASSERT_TRUE(done.ok()) << name << ": " << done.error();
  }
};

TEST(ProposalCardContext, EachKindShowsWhatItIsAbout) {
  const plan::Plan plan = withProposals(
      cardPlan(),
      {courseCorrection(), evaluate(), balance(), vitalFew(), review(), nudge(), newGoal(),
       proposalJson("pSave", "courseCorrection",
                    {optionJson("o13", "Check in now", {{"type", "none"}})}, "g3"),
       proposalJson("pGone", "courseCorrection",
                    {optionJson("o11", "Check in now", {{"type", "none"}})}, "gone")});
  // The 35% is m1's last full week, the week of 2025-02-24.
  const Json walkBadge = {{"level", "off"}, {"word", "Off course"}, {"text", "Off course 35%"}};
  // A week under way is only so far: the card shows no face for it.
  const Json noFace = {{"level", "none"}, {"word", "No check-in yet"}, {"text", "No check-in yet"}};
  struct Row {
    int line;
    const char* id;
    Json context;
  };
  // pC shows Walk more off course at 35%, with its why trimmed. pE's course ended on 2025-03-01,
  // so it shows Ended. pSave has only the current week, so it shows noFace. The balance card lists
  // all four scorecards: healthy scores 35, better 0, and people and money have no score. The
  // vital-few card groups its Me Dos by option; each carries its goal's level, and a for line only
  // when it is tied to a goal. Review, nudge, new goal and a proposal for a removed goal carry no
  // context.
  const Row rows[] = {
      {__LINE__,
       "pC",
       {{"type", "goal"},
        {"goalId", "g1"},
        {"name", "Walk more"},
        {"badge", walkBadge},
        {"pace", "Behind pace"},
        {"daysLeft", "301 days left"},
        {"term", "why"},
        {"why", "For my kids"}}},
      {__LINE__,
       "pE",
       {{"type", "goal"},
        {"goalId", "g2"},
        {"name", "Finish the course"},
        // Not done by its end: the last week scored nothing.
        {"badge", {{"level", "off"}, {"word", "Off course"}, {"text", "Off course 0%"}}},
        {"pace", "4 days behind pace"},
        {"daysLeft", "Ended"},
        {"term", nullptr},
        {"why", nullptr}}},
      {__LINE__,
       "pSave",
       {{"type", "goal"},
        {"goalId", "g3"},
        {"name", "Save more"},
        {"badge", noFace},
        {"pace", "No check-in yet"},
        {"daysLeft", "301 days left"},
        {"term", nullptr},
        {"why", nullptr}}},
      {__LINE__,
       "pB",
       {{"type", "balance"},
        {"items",
         {{{"scorecardId", "healthy"}, {"name", "Healthy Me"}, {"score", 35}},
          {{"scorecardId", "people"}, {"name", "Me and People"}, {"score", nullptr}},
          {{"scorecardId", "money"}, {"name", "Money and Me"}, {"score", nullptr}},
          {{"scorecardId", "better"}, {"name", "A Better Me"}, {"score", 0}}}}}},
      {__LINE__,
       "pV",
       {{"type", "vitalFew"},
        {"byOption",
         {{{"optionId", "o7"},
           {"items",
            {{{"item", "Walk at lunch"},
              {"level", "off"},
              {"word", "Off course"},
              {"for", "For Walk more"}},
             {{"item", "Move $20 to savings"},
              {"level", "none"},
              {"word", "No check-in yet"},
              {"for", "For Save more"}},
             {{"item", "Tidy the desk"},
              {"level", "none"},
              {"word", "No check-in yet"},
              {"for", nullptr}}}}}}}}},
      {__LINE__, "pR", nullptr},
      {__LINE__, "pN", nullptr},
      {__LINE__, "pG", nullptr},
      // The goal has left the plan: nothing to show about it.
      {__LINE__, "pGone", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    // Only the context part of each card is compared.
    EXPECT_EQ(cardOf(plan, row.id)["context"], row.context);
  }
}

// Each row changes the plan through the store after the course correction was raised.
TEST_F(StoreClock, OptionsThatNoLongerFitAreHidden) {
  struct Row {
    int line;
    const char* action;
    Json args;
    std::vector<std::string> optionIds;  // empty: the card is gone from the page
  };
  // Putting g1 on later removes the whole card. Removing m1 drops o3, which sets m1's target. An
  // end date set by hand to 2026-01-28 drops o2, while a date one day earlier keeps all three
  // options.
  const Row rows[] = {
      {__LINE__, "setGoalState", {{"id", "g1"}, {"state", "later"}}, {}},
      {__LINE__, "removeMeasure", {{"id", "m1"}}, {"o1", "o2"}},
      // Set by hand to the very date proposed: moving it there changes nothing.
      {__LINE__,
       "updateGoal",
       {{"id", "g1"}, {"fields", {{"endDate", "2026-01-28"}}}},
       {"o1", "o3"}},
      {__LINE__,
       "updateGoal",
       {{"id", "g1"}, {"fields", {{"endDate", "2026-01-27"}}}},
       {"o1", "o2", "o3"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    // Each row starts from a fresh plan that holds only the course correction.
    plan::Plan plan = withProposals(cardPlan(), {courseCorrection()});
    act(plan, row.action, row.args);
    const Json cards = pageOf(plan)["cards"];
    // An empty list of expected option ids means the page shows no card at all.
    if (row.optionIds.empty()) {
      EXPECT_EQ(cards, Json::array());
      continue;
    }
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(textsOf(cards[0]["options"], "id"), row.optionIds);
  }
}

TEST(ProposalCardOptions, FormAndButtonsFollowWhatStillFits) {
  // The proposal's first option no longer fits: the one now first is not the suggested one.
  Json firstGone = courseCorrection("pC2");
  // o0 moves g1 to 2025-12-31, its current end, so o0 is hidden and o2 becomes the first option
  // shown.
  firstGone["options"][0] = optionJson(
      "o0", "Move the date", {{"type", "moveDate"}, {"goalId", "g1"}, {"endDate", "2025-12-31"}});
  // pX's single option is a move to the current end date, so nothing on it fits.
  const Json nothingFits = proposalJson(
      "pX", "courseCorrection",
      {optionJson("o12", "Move the date",
                  {{"type", "moveDate"}, {"goalId", "g1"}, {"endDate", "2025-12-31"}})},
      "g1");
  Json balanceOpenOnly = balance();
  // Erasing index 0 leaves balance with only the option that opens Me and People.
  balanceOpenOnly["options"].erase(0);
  const plan::Plan plan =
      withProposals(cardPlan(), {courseCorrection(), firstGone, nothingFits, evaluate(),
                                 balanceOpenOnly, vitalFew(), review(), nudge(), newGoal()});
  struct Row {
    int line;
    const char* id;
    std::vector<Json> chips;  // per option shown
    Json choose, ifApprove, noFit, approve;
  };
  const Json none = nullptr;
  // Choose one appears only where more than one option is still shown. pX shows no options, only
  // the noFit text, and no approve button. Cards with a single option put its label on the button,
  // except vital few and new goal, which use Approve and add an If you approve line.
  const Row rows[] = {
      {__LINE__, "pC", {"Suggested", none, none}, "Choose one", none, none, "Approve"},
      {__LINE__, "pC2", {none, none}, "Choose one", none, none, "Approve"},
      {__LINE__,
       "pX",
       {},
       none,
       none,
       "This proposal no longer fits your plan, so there is nothing to approve. You can dismiss "
       "it.",
       none},
      // A lone option that only opens something lends its label to the button.
      {__LINE__, "pE", {none}, none, none, none, "Open the goal"},
      {__LINE__, "pB", {none}, none, none, none, "Open Me and People"},
      {__LINE__, "pR", {none}, none, none, none, "Start the review"},
      {__LINE__, "pN", {none}, none, none, none, "Check in now"},
      {__LINE__, "pV", {none}, none, "If you approve", none, "Approve"},
      {__LINE__, "pG", {none}, none, "If you approve", none, "Approve"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Json card = cardOf(plan, row.id);
    std::vector<Json> chips;
    for (const auto& option : card["options"]) chips.push_back(option["chip"]);
    EXPECT_EQ(chips, row.chips);
    EXPECT_EQ(card["choose"], row.choose);
    EXPECT_EQ(card["ifApprove"], row.ifApprove);
    EXPECT_EQ(card["noFit"], row.noFit);
    EXPECT_EQ(card["approve"], row.approve);
  }
}

TEST(ProposalCardOptions, EachOptionCarriesItsWordsAndWhetherItOpensTheCheckIn) {
  const plan::Plan plan = withProposals(cardPlan(), {courseCorrection(), vitalFew(), nudge()});
  // Index 1 of pC's options is o2, because all three options still fit.
  const Json moveDate = cardOf(plan, "pC")["options"][1];
  EXPECT_EQ(moveDate, (Json{{"id", "o2"},
                            {"label", "Move the date"},
                            {"chip", nullptr},
                            {"effect", "Moves the end date from Dec 31 to Jan 28."},
                            {"done", "End date moved to Jan 28"},
                            {"changesPlan", true},
                            {"opensCheckIn", false}}));
  const Json batch = cardOf(plan, "pV")["options"][0];
  // A batch's words count its parts, here three Me Dos.
  EXPECT_EQ(batch["effect"], "Adds 3 Me Dos.");
  EXPECT_EQ(batch["done"], "Added 3 Me Dos");
  const Json checkIn = cardOf(plan, "pN")["options"][0];
  // A none change has no done words and changes nothing in the plan; it opens the check-in
  // instead.
  EXPECT_EQ(checkIn["done"], "");
  EXPECT_EQ(checkIn["changesPlan"], false);
  EXPECT_EQ(checkIn["opensCheckIn"], true);
}

TEST(ProposalCardHeader, SaysWhenAnEarlierDayProposedIt) {
  struct Row {
    int line;
    const char* createdOn;
    Json proposed;
  };
  // Created today shows nothing, created the day before shows yesterday, and an older day shows
  // its short month and day.
  const Row rows[] = {
      {__LINE__, "2025-03-05", nullptr},
      {__LINE__, "2025-03-04", "Proposed yesterday"},
      {__LINE__, "2025-02-26", "Proposed Feb 26"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    Json p = review();
    p["createdAt"] = noonOf(row.createdOn);
    const Json card = cardOf(withProposals(cardPlan(), {p}), "pR");
    EXPECT_EQ(card["proposed"], row.proposed);
    // word names the kind: weeklyReview reads Weekly review.
    EXPECT_EQ(card["word"], "Weekly review");
    EXPECT_EQ(card["title"], "Title pR");
    EXPECT_EQ(card["reason"], "Reason pR");
  }
}

TEST(ApprovalsPage, BannerHeadingsAndPrimaryFollowWhatIsWaiting) {
  const std::string bannerStart =
      "Approve all takes the first choice of each proposal and skips the ones that only open a "
      "screen";
  struct Row {
    int line;
    std::vector<Json> proposals;  // in plan order
    std::vector<std::string> cardIds;
    Json banner;
    Json waitingHeading;
    int cardLevel;
    Json primaryId;
  };
  // Cards follow kind order, not plan order: evaluate before course correction, before weekly
  // review, before check-in nudge, with new goal after course correction; within one kind the plan
  // order is kept. A lone approvable card gets no banner and becomes the primary card. Two or more
  // get a banner whose ids list them and whose text counts the ones that only open a screen; the
  // waiting heading then goes and cards drop to level 2.
  const Row rows[] = {
      {__LINE__, {nudge()}, {"pN"}, nullptr, "Waiting", 3, "pN"},
      // Nothing here can be approved at once: no banner.
      {__LINE__, {review(), evaluate()}, {"pE", "pR"}, nullptr, "Waiting", 3, nullptr},
      {__LINE__,
       {nudge(), courseCorrection()},
       {"pC", "pN"},
       {{"heading", "2 proposals are waiting"},
        {"text", bannerStart + "."},
        {"button", "Approve all"},
        {"ids", {"pC", "pN"}}},
       nullptr,
       2,
       nullptr},
      {__LINE__,
       {nudge(), review(), courseCorrection(), evaluate()},
       {"pE", "pC", "pR", "pN"},
       {{"heading", "4 proposals are waiting"},
        {"text", bannerStart + ", so 2 will stay here."},
        {"button", "Approve all"},
        {"ids", {"pC", "pN"}}},
       nullptr,
       2,
       nullptr},
      // Two of one kind keep the plan's order.
      {__LINE__,
       {newGoal(), courseCorrection("pC2"), courseCorrection("pC1")},
       {"pC2", "pC1", "pG"},
       {{"heading", "3 proposals are waiting"},
        {"text", bannerStart + "."},
        {"button", "Approve all"},
        {"ids", {"pC2", "pC1", "pG"}}},
       nullptr,
       2,
       nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Json page = pageOf(withProposals(cardPlan(), row.proposals));
    EXPECT_EQ(textsOf(page["cards"], "id"), row.cardIds);
    EXPECT_EQ(page["banner"], row.banner);
    EXPECT_EQ(page["waitingHeading"], row.waitingHeading);
    EXPECT_EQ(page["cardLevel"], row.cardLevel);
    EXPECT_EQ(page["primaryId"], row.primaryId);
    // empty is set only when nothing is waiting.
    EXPECT_EQ(page["empty"], nullptr);
  }
}

TEST(ApprovalsPage, NothingWaitingOffersTheNextStep) {
  plan::Plan decidedOnly = withProposals(cardPlan(), {nudge()});
  decidedOnly.proposals[0].state = "dismissed";
  struct Row {
    int line;
    plan::Plan plan;
    const char* button;
    const char* action;
  };
  // A plan with nothing in it offers Get started, and a plan whose proposals are all decided
  // offers Check in.
  const Row rows[] = {
      {__LINE__, plan::Plan{}, "Get started", "start"},
      {__LINE__, decidedOnly, "Check in", "checkIn"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Json page = pageOf(row.plan);
    EXPECT_EQ(page["empty"], (Json{{"title", "Nothing is waiting."},
                                   {"text", "Ostrel speaks up when your plan needs a change."},
                                   {"button", row.button},
                                   {"action", row.action}}));
    EXPECT_EQ(page["cards"], Json::array());
    EXPECT_EQ(page["banner"], nullptr);
    EXPECT_EQ(page["waitingHeading"], nullptr);
    EXPECT_EQ(page["title"], "Ostrel");
    EXPECT_EQ(page["intro"],
              "Ostrel proposes and you approve. Nothing in your plan changes until you do.");
  }
}

TEST(ApprovalsPage, EarlierListsTheMostRecentDecisionFirst) {
  const double now = noonOf(kToday);
  // Marks a proposal decided, setting decidedAt only when one is given.
  auto decided = [](Json p, const std::string& state, Json decidedAt) {
    p["state"] = state;
    if (!decidedAt.is_null()) p["decidedAt"] = decidedAt;
    return p;
  };
  Json moved = decided(courseCorrection("d1"), "approved", now);
  moved["chosenOptionId"] = "o2";
  Json checkedIn = decided(nudge(), "approved", now);  // the same moment: kind order decides
  checkedIn["id"] = "d4";
  checkedIn["chosenOptionId"] = "o9";
  Json looked = decided(evaluate(), "dismissed", now - kDayMillis);
  looked["id"] = "d2";
  // d5 has no decidedAt, so its row shows its createdAt of Feb 27 and sorts by that date.
  Json skipped = decided(review(), "dismissed", nullptr);
  skipped["id"] = "d5";
  skipped["createdAt"] = noonOf("2025-02-27");
  Json half = decided(vitalFew(), "approved", noonOf("2025-02-20"));
  half["id"] = "d3";
  half["chosenOptionId"] = "o7";
  // Two of three parts were added, so the row reads Added 2 of 3 steps and Approved in part.
  half["partial"] = {{"added", 2}, {"of", 3}};

  // The waiting course correction is not among the earlier rows, which is why count is 5 and not
  // 6.
  const Json earlier = pageOf(withProposals(
      cardPlan(), {half, checkedIn, skipped, looked, moved, courseCorrection()}))["earlier"];
  EXPECT_EQ(earlier["toggle"], "Earlier");
  EXPECT_EQ(earlier["count"], 5);
  EXPECT_EQ(earlier["show"], "Show");
  EXPECT_EQ(earlier["hide"], "Hide");
  // Newest first: d1 and d4 share today, and course correction sorts before check-in; then come d2
  // from yesterday, d5 from Feb 27 and d3 from Feb 20. Only d1, chosen among several options, gets
  // a Chose part; d4 and d3, each with a lone option, get none.
  EXPECT_EQ(earlier["rows"],
            (Json::array({{{"id", "d1"},
                           {"mark", "approved"},
                           {"title", "Title d1"},
                           {"parts", {"Course correction", "Chose: Move the date", "Today"}},
                           {"state", "Approved"}},
                          {{"id", "d4"},
                           {"mark", "approved"},
                           {"title", "Title pN"},
                           {"parts", {"Check-in", "Today"}},
                           {"state", "Approved"}},
                          {{"id", "d2"},
                           {"mark", "dismissed"},
                           {"title", "Title pE"},
                           {"parts", {"Time to evaluate", "Yesterday"}},
                           {"state", "Dismissed"}},
                          {{"id", "d5"},
                           {"mark", "dismissed"},
                           {"title", "Title pR"},
                           {"parts", {"Weekly review", "Feb 27"}},
                           {"state", "Dismissed"}},
                          {{"id", "d3"},
                           {"mark", "approved"},
                           {"title", "Title pV"},
                           {"parts", {"The vital few", "Added 2 of 3 steps", "Feb 20"}},
                           {"state", "Approved in part"}}})));
}

TEST(ApprovalsPage, NoEarlierSectionBeforeAnythingIsDecided) {
  // With only a waiting proposal there is nothing earlier, so the section is null rather than an
  // empty list.
  EXPECT_EQ(pageOf(withProposals(cardPlan(), {nudge()}))["earlier"], nullptr);
}

TEST_F(StoreClock, ApproveAllLeavesWhatOnlyOpensAScreenAndCountsTheRest) {
  plan::Plan plan = withProposals(cardPlan(), {nudge(), courseCorrection(), evaluate()});
  // The ids are taken from the banner before approving, so the toast words are built for the ids
  // that were on screen.
  const Json ids = pageOf(plan)["banner"]["ids"];
  act(plan, "approveAllProposals", Json::object());
  // Only pE, whose option only opens the goal, is still waiting.
  EXPECT_EQ(textsOf(pageOf(plan)["cards"], "id"), std::vector<std::string>{"pE"});
  // Two were approved, and the approved nudge asks for the check-in to open.
  EXPECT_EQ(approveAllWordsJson(plan, ids.get<std::vector<std::string>>()),
            (Json{{"toast", "Approved 2 proposals"}, {"openCheckIn", true}}));
}

TEST_F(StoreClock, ApproveAllWordsCountWhatNoLongerFitted) {
  // Moving the date to where it already is cannot be approved; the store dismisses it.
  auto stale = [](const std::string& id) {
    return proposalJson(
        id, "courseCorrection",
        {optionJson("o" + id, "Move the date",
                    {{"type", "moveDate"}, {"goalId", "g1"}, {"endDate", "2025-12-31"}})},
        "g1");
  };
  struct Row {
    int line;
    std::vector<Json> proposals;
    Json words;
  };
  // Stale proposals are dismissed by the store and counted as no longer fitting, with it for one
  // and them for more; openCheckIn is true only in the row where the nudge was approved.
  const Row rows[] = {
      {__LINE__, {courseCorrection()}, {{"toast", "Approved 1 proposal"}, {"openCheckIn", false}}},
      {__LINE__,
       {courseCorrection(), stale("s1")},
       {{"toast", "Approved 1 proposal. 1 no longer fit your plan, so nothing changed for it"},
        {"openCheckIn", false}}},
      {__LINE__,
       {nudge(), stale("s1"), stale("s2")},
       {{"toast", "Approved 1 proposal. 2 no longer fit your plan, so nothing changed for them"},
        {"openCheckIn", true}}},
      {__LINE__,
       {stale("s1"), stale("s2")},
       {{"toast", "Approved 0 proposals. 2 no longer fit your plan, so nothing changed for them"},
        {"openCheckIn", false}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    plan::Plan plan = withProposals(cardPlan(), row.proposals);
    std::vector<std::string> ids;
    // Every proposal's id is passed, the stale ones included.
    for (const auto& p : row.proposals) ids.push_back(p["id"].get<std::string>());
    act(plan, "approveAllProposals", Json::object());
    EXPECT_EQ(approveAllWordsJson(plan, ids), row.words);
  }
}

TEST(ApprovalsDoor, AnswersForTheSessionsPlanAndRefusesBadArguments) {
  // The door reads today and the session plan, so both are set first and reset at the end.
  dates::setTodayOverride(std::string(kToday));
  plan::putSessionPlan(withProposals(cardPlan(), {nudge()}));
  EXPECT_EQ(testing_support::valueOf("views.approvalsPage")["primaryId"], "pN");
  EXPECT_EQ(testing_support::valueOf("views.proposalCard", {{"id", "pN"}})["approve"],
            "Check in now");
  // An unknown card id answers a null value rather than an error.
  EXPECT_EQ(testing_support::valueOf("views.proposalCard", {{"id", "nope"}}), nullptr);
  // pN is still waiting in the session plan, yet the words count it among the proposals that no
  // longer fit.
  EXPECT_EQ(
      testing_support::valueOf("guidance.approveAllWords", {{"ids", Json::array({"pN"})}})["toast"],
      "Approved 0 proposals. 1 no longer fit your plan, so nothing changed for it");
  struct Row {
    int line;
    const char* method;
    Json args;
    const char* error;
  };
  // A missing id, a missing ids, and an ids list that holds a number are each refused with ok
  // false and a message.
  const Row rows[] = {
      {__LINE__, "views.proposalCard", Json::object(), "The argument \"id\" is missing."},
      {__LINE__, "guidance.approveAllWords", Json::object(),
       "The argument \"ids\" must be a list of proposal ids."},
      {__LINE__,
       "guidance.approveAllWords",
       {{"ids", {"pN", 3}}},
       "The argument \"ids\" must be a list of proposal ids."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(testing_support::answerOf(row.method, row.args),
              (Json{{"ok", false}, {"error", row.error}}));
  }
  // Puts a new plan in the session and removes the today override, so later tests do not see this
  // test's plan or date.
  plan::putSessionPlan(plan::newPlan());
  dates::setTodayOverride(std::nullopt);
}

}  // namespace
}  // namespace tovrika::views::approvals::approvals_tests
