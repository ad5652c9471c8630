#include <gtest/gtest.h>

#include "actions_fixture.h"
#include "api/door.h"
#include "plan/session.h"

// The check-in dialog's answer, on a small plan made by the actions themselves: a people goal
// made first, and a health goal (started yesterday) with a way to know of each kind the
// dialog words differently.
namespace tovrika::plan {
namespace {

using namespace actions_fixture;

class CheckInView : public ActionsTest {
 protected:
  void SetUp() override {
    ActionsTest::SetUp();
    people = addGoal("people", {{"startDate", "2025-03-04"}}, "Call friends");
    health = addGoal("healthy", {{"startDate", "2025-03-04"}}, "Walk more");
    walks = measureOf(health);
    steps = addMeasure({{"kind", "howMuch"},
                        {"label", "Steps"},
                        {"unit", "steps"},
                        {"period", "day"},
                        {"target", 10000}});
    weight = addMeasure({{"kind", "moveNumber"},
                         {"label", "Weight"},
                         {"unit", "pounds"},
                         {"period", "week"},
                         {"target", 180},
                         {"start", 190}});
    trip = addMeasure({{"kind", "doneOrNot"},
                       {"label", "Book the trip"},
                       {"unit", ""},
                       {"period", "week"},
                       {"target", 1}});
  }

  std::string addMeasure(Json fields) {
    fields["role"] = "do";
    return act("addMeasure", {{"goalId", health}, {"fields", fields}})["id"];
  }

  void checkIn(const std::string& measureId, double value, const char* date = kToday) {
    act("checkIn", {{"measureId", measureId}, {"value", value}, {"date", date}});
  }

  // The answer for the choice, with the plan as it stands put in the session first.
  Json view(Json choice) {
    putSessionPlan(plan);
    if (!choice.contains("today")) choice["today"] = kToday;
    if (!choice.contains("date")) choice["date"] = kToday;
    Json answer = Json::parse(api::call("views.checkIn", choice.dump()));
    EXPECT_EQ(answer["ok"], true) << answer.dump();
    return answer["value"];
  }

  static Json rowOf(const Json& answer, const std::string& measureId) {
    for (const auto& group : answer["groups"]) {
      for (const auto& row : group["rows"]) {
        if (row["measureId"] == measureId) return row;
      }
    }
    return nullptr;
  }

  std::string people, health, walks, steps, weight, trip;
};

TEST_F(CheckInView, ListsWhatIsDueGroupedInHomesOrder) {
  Json answer = view(Json::object());
  // The done-or-not thing never comes due; the health goal comes first though made second.
  EXPECT_EQ(answer["due"], Json::array({measureOf(people), walks, steps, weight}));
  ASSERT_EQ(answer["groups"].size(), 2u);
  EXPECT_EQ(answer["groups"][0]["goalName"], "Walk more");
  EXPECT_EQ(answer["groups"][0]["scorecardName"], "Healthy Me");
  EXPECT_EQ(answer["groups"][1]["goalId"], people);
  EXPECT_EQ(answer["rowCount"], 4);
  EXPECT_EQ(answer["subtitle"], "Wednesday, Mar 5");
  EXPECT_EQ(answer["firstDay"], "2025-03-04");

  // The due list handed back keeps its rows after they are checked in; asking anyway lists
  // every active goal's ways to know.
  checkIn(walks, 1);
  EXPECT_EQ(view({{"due", answer["due"]}})["rowCount"], 4);
  EXPECT_EQ(view({{"due", Json::array()}, {"anyway", true}})["rowCount"], 5);
  EXPECT_EQ(view({{"due", Json::array()}})["rowCount"], 0);
}

TEST_F(CheckInView, RowsCarryTheirReadingsTotalsAndAmounts) {
  checkIn(weight, 186, "2025-03-04");
  checkIn(weight, 185, "2025-03-04");
  checkIn(steps, 2500);
  checkIn(steps, 1000);
  checkIn(steps, 4000, "2025-03-04");
  checkIn(trip, 1);
  Json answer = view({{"anyway", true}, {"due", Json::array()}});

  Json moving = rowOf(answer, weight);
  EXPECT_EQ(moving["latestText"], "185");
  EXPECT_TRUE(moving["readingLine"].get<std::string>().ends_with(". Last reading on Mar 4."))
      << moving["readingLine"];
  EXPECT_EQ(moving["unitWord"], "pounds");

  Json amount = rowOf(answer, steps);
  EXPECT_EQ(amount["dayTotal"], "Today: 3,500 steps");
  EXPECT_EQ(amount["wide"], true);
  EXPECT_EQ(amount["quickAmounts"],
            Json::parse(R"([{"amount":2500,"text":"+2,500","label":"Add 2,500 steps"},
                            {"amount":5000,"text":"+5,000","label":"Add 5,000 steps"},
                            {"amount":10000,"text":"+10,000","label":"Add 10,000 steps"}])"));

  EXPECT_EQ(rowOf(answer, trip)["done"], true);
  EXPECT_EQ(rowOf(answer, walks)["dayTotal"], nullptr);  // counted by the week, not the day
}

TEST_F(CheckInView, TheChosenDayChangesTheWordsAndRefusesDaysBeforeTheStart) {
  struct Row {
    const char* date;
    const char* dayWord;
    const char* notStarted;  // empty when the goal has started
    bool earlierWeek;
  };
  const Row rows[] = {
      {"2025-03-05", "today", "", false},
      {"2025-03-04", "yesterday", "", false},
      {"2025-03-03", "on Mar 3", "This goal starts Mar 4. Pick a later day.", false},
      {"2025-03-01", "on Mar 1", "This goal starts Mar 4. Pick a later day.", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.date);
    Json answer = view({{"measureId", steps}, {"date", row.date}});
    EXPECT_EQ(answer["dayWord"], row.dayWord);
    EXPECT_EQ(answer["earlierWeek"], row.earlierWeek);
    Json listed = rowOf(answer, steps);
    EXPECT_EQ(listed["notStarted"].is_null() ? "" : listed["notStarted"].get<std::string>(),
              row.notStarted);
    // A row that cannot be checked in shows no wide control.
    EXPECT_EQ(listed["wide"], std::string(row.notStarted).empty());
  }
}

TEST_F(CheckInView, TheOneMeasureDialogNamesItsGoalOrFindsNothing) {
  Json answer = view({{"measureId", trip}});
  EXPECT_EQ(answer["subtitle"], "Walk more");
  EXPECT_EQ(answer["rowCount"], 1);
  act("removeMeasure", {{"id", trip}});
  answer = view({{"measureId", trip}});
  EXPECT_EQ(answer["rowCount"], 0);
  EXPECT_EQ(answer["hasCandidates"], true);
}

}  // namespace
}  // namespace tovrika::plan
