/*
 * Each test loads a plan through `plan.put` and walks a table of Steps, sending each change
 * through the door. After each step whose writeAfter is true, it compares the text from
 * `plan.write` with writtenWhole(), which serialises the session plan afresh. Steps with
 * writeAfter false let two changes pile up before the next comparison, so the stored text must
 * absorb both. The fixture pins the clock and random seed so ids and times repeat between runs.
 * TearDown puts a new plan in the session so the next test does not start from this one's changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "api/door.h"
#include "bench/large_plan.h"
#include "door_calls.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "support/clock.h"
#include "test_support.h"

// `plan.write` keeps the stored text field by field and item by item; after any series of
// changes it must still be, byte for byte, the plan written whole.
namespace tovrika::api {
namespace {

using testing_support::answerOf;

using Json = nlohmann::json;

// Wraps the action name and its args into one `plan.dispatch` call and returns the whole answer.
// Most steps ignore it, so a refused action passes unless the step checks `ok` itself.
Json dispatchAnswer(const std::string& name, const Json& args) {
  return answerOf("plan.dispatch", {{"name", name}, {"args", args}});
}

std::string writtenWhole() {
  return plan::toJson(plan::sessionPlan()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// ASSERT_TRUE returns from this helper only, so a failed write is reported under the step's name
// and the loop still goes on to the next step.
void expectWrittenWhole(const std::string& step) {
  SCOPED_TRACE(step);
  Json written = answerOf("plan.write");
  ASSERT_TRUE(written["ok"].get<bool>()) << written.dump();
  EXPECT_EQ(written["value"].get<std::string>(), writtenWhole());
}

class StoredText : public ::testing::Test {
 protected:
  void SetUp() override {
    clock::setNowOverride(1741186800000);
    clock::setRandomSeed(5);
  }
  void TearDown() override {
    clock::setNowOverride(std::nullopt);
    clock::setRandomSeed(std::nullopt);
    plan::putSessionPlan(plan::newPlan());
  }
};

// One change in a series. The name feeds SCOPED_TRACE, and change runs any door call against the
// session plan.
struct Step {
  const char* name;
  std::function<void()> change;
  bool writeAfter = true;  // false: the next step's change lands before the text is asked for
};

TEST_F(StoredText, EveryRecordPlanThroughASeriesOfChanges) {
  const Json everyRecord = testing_support::fixture("every-record.json");
  ASSERT_TRUE(answerOf("plan.put", {{"plan", everyRecord}})["ok"].get<bool>());
  // The ids come from the plan as first loaded; `.at(0)` throws if the fixture lacks a measure,
  // goal or check-in.
  const std::string measureId = plan::sessionPlan().measures.at(0).id;
  const std::string goalId = plan::sessionPlan().goals.at(0).id;
  const std::string checkInId = plan::sessionPlan().checkIns.at(0).id;
  const Step steps[] = {
      {"put", [] {}},
      {"a check-in",
       [&] {
         dispatchAnswer("checkIn",
                        {{"measureId", measureId}, {"value", 2}, {"date", "2025-03-04"}});
       }},
      {"a check-in removed",
       [&] {
         dispatchAnswer("removeCheckIn", {{"id", checkInId}});
       }},
      {"a target changed",
       [&] {
         dispatchAnswer("updateMeasure", {{"id", measureId}, {"fields", {{"target", 9}}}});
       }},
      {"a journal entry added",
       [] {
         dispatchAnswer("addJournal", {{"fields", {{"text", "Rain"}}}});
       },
       false},
      {"the name changed, no write between",
       [] {
         // A name that must be escaped in JSON, written together with the journal entry from the
         // step before.
         dispatchAnswer("setProfile", {{"fields", {{"name", "Ana \"Quoted\" \xC3\xA9"}}}});
       }},
      {"a refused action",
       [&] {
         // Changing the period is refused and leaves the plan as it was; the goal removal that
         // follows is checked on top of it.
         Json refused = dispatchAnswer("updateMeasure",
                                       {{"id", measureId}, {"fields", {{"period", "month"}}}});
         EXPECT_FALSE(refused["ok"].get<bool>());
       },
       false},
      {"a goal removed after it, no write between",
       [&] {
         dispatchAnswer("removeGoal", {{"id", goalId}});
       }},
      {"a new plan, the unknown field gone", [] { dispatchAnswer("startFresh", Json::object()); }},
      {"the every-record plan again by replaceAll",
       [&] {
         // Loads the same fixture again so the unknown field is back. The next step reuses
         // measureId from the first load.
         dispatchAnswer("replaceAll", {{"plan", everyRecord}});
       }},
      {"a check-in on it",
       [&] {
         dispatchAnswer("checkIn",
                        {{"measureId", measureId}, {"value", 1}, {"date", "2025-03-01"}});
       }},
      {"put again",
       [&] {
         answerOf("plan.put", {{"plan", everyRecord}});
       }},
  };
  for (const auto& step : steps) {
    step.change();
    if (step.writeAfter) expectWrittenWhole(step.name);
  }
  // The unknown field is really there to be kept, and the indented text is the same plan.
  EXPECT_NE(writtenWhole().find("laterVersionField"), std::string::npos);
  // An indented answer differs in whitespace, so it is compared after parsing rather than byte for
  // byte.
  Json indented = answerOf("plan.write", {{"indent", true}});
  EXPECT_EQ(Json::parse(indented["value"].get<std::string>()), Json::parse(writtenWhole()));
}

TEST_F(StoredText, LargePlanAfterCheckInsAndRemovals) {
  ASSERT_TRUE(answerOf("plan.put", {{"plan", bench::largePlan()}})["ok"].get<bool>());
  expectWrittenWhole("put");
  // Needs at least 1001 check-ins in the large plan; the id is read before any step changes the
  // list.
  const std::string middle = plan::sessionPlan().checkIns.at(1000).id;
  const Step steps[] = {
      {"a check-in at the end",
       [] {
         dispatchAnswer("checkIn", {{"measureId", "g0m0"}, {"value", 3}, {"date", "2025-12-30"}});
       }},
      {"one in the middle removed",
       [&] {
         dispatchAnswer("removeCheckIn", {{"id", middle}});
       },
       false},
      {"another check-in, no write between",
       [] {
         // A fractional value, so number formatting in the stored text must match the whole dump.
         dispatchAnswer("checkIn", {{"measureId", "g3m2"}, {"value", 4.5}, {"date", "2025-12-29"}});
       }},
      {"a way to know changed",
       [] {
         dispatchAnswer("updateMeasure", {{"id", "g1m1"}, {"fields", {{"target", 12}}}});
       }},
  };
  for (const auto& step : steps) {
    step.change();
    if (step.writeAfter) expectWrittenWhole(step.name);
  }
}

}  // namespace
}  // namespace tovrika::api
