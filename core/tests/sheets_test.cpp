// The two spreadsheets of a small plan, byte for byte against the files kept beside the
// tests, and the rows that matter most read one by one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "door_calls.h"
#include "files/checkins_sheet.h"
#include "files/goals_sheet.h"
#include "plan/dates.h"
#include "scoring/scoring_cache.h"
#include "test_support.h"

namespace tovrika::files::sheets_tests {
namespace {

using Json = nlohmann::json;

// A Wednesday: last week is Mar 3 to 9, with the fixture's check-ins in it.
constexpr const char* kSheetsToday = "2025-03-12";

std::string goldenSheet(const std::string& name) {
  std::ifstream in(std::string(TOVRIKA_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

plan::Plan sheetsPlan() {
  return plan::planFromJson(testing_support::fixture("files-plan.json"));
}

std::string goalsSheetOf(const plan::Plan& plan) {
  scoring::ScoringCache cache;
  cache.sync(plan, kSheetsToday);
  return goalsSheet(plan, cache);
}

// Set TOVRIKA_WRITE_GOLDEN=1 to write the files again after a deliberate change, then read
// the difference before keeping it.
void expectGolden(const std::string& name, const std::string& written) {
  if (std::getenv("TOVRIKA_WRITE_GOLDEN") != nullptr) {
    std::ofstream(std::string(TOVRIKA_FIXTURES) + "/" + name, std::ios::binary) << written;
  }
  EXPECT_EQ(written, goldenSheet(name));
}

TEST(Sheets, MatchTheKeptFiles) {
  const plan::Plan plan = sheetsPlan();
  expectGolden("files-check-ins.csv", checkInsSheet(plan));
  expectGolden("files-goals.csv", goalsSheetOf(plan));
}

// Every row ends with CR LF and the file opens with the byte-order mark, also when the plan
// is empty: a header alone.
TEST(Sheets, OfAnEmptyPlanHoldTheHeaderAlone) {
  const plan::Plan empty;
  EXPECT_EQ(checkInsSheet(empty),
            "\xEF\xBB\xBF"
            "Date,Scorecard,Goal,How I'll know,Kind,What it tracks,Value,Unit,In words,Note\r\n");
  EXPECT_EQ(goalsSheetOf(empty),
            "\xEF\xBB\xBF"
            "Scorecard,Also in,Area,Goal,What I want to do,My why,Start date,End date,Check-in,"
            "Rank,State,How I'll know,My target,Score last week,Face\r\n");
}

TEST(Sheets, CheckInRowsNameWhatTheyCount) {
  const std::string sheet = checkInsSheet(sheetsPlan());
  struct Row {
    int line;
    const char* what;
    const char* row;
  };
  const Row rows[] = {
      {__LINE__, "a note with a comma and quotes, and a formula for a goal name",
       "2025-03-03,Healthy Me,'=SUM(A1),Days I walked,How often,What I do,1,days,1 day,"
       "\"Said \"\"hi\"\", then left\"\r\n"},
      {__LINE__, "done or not at 0 reads Not done; a note that starts a formula over two lines",
       "2025-03-04,\"Money, Me\",Pay off the card,Card paid off,Done or not,What I get,0,done,"
       "Not done,\"'+1 next week\r\nmaybe\"\r\n"},
      {__LINE__, "a feeling of 80 reads Good",
       "2025-03-05,Healthy Me,'=SUM(A1),How my legs feel,How it feels,What I get,80,rating,"
       "Good,\r\n"},
      {__LINE__, "a note with a leading space is quoted",
       "2025-03-05,Healthy Me,'=SUM(A1),Days I walked,How often,What I do,1,days,1 day,"
       "\" late\"\r\n"},
      {__LINE__, "a removed measure keeps its row with the naming cells empty",
       "2025-03-06,,,,,,3,,,\r\n"},
      {__LINE__, "a sum of tenths in its shortest exact form",
       "2025-03-08,Healthy Me,'=SUM(A1),Distance,How much,What I do,0.30000000000000004,km,"
       "0.3 km,'@home\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    SCOPED_TRACE(row.what);
    EXPECT_NE(sheet.find(row.row), std::string::npos) << sheet;
  }
  // By day, and within a day by the moment recorded, not by the order in the plan.
  EXPECT_LT(sheet.find("How my legs feel,How it feels"), sheet.find("\" late\""));
  EXPECT_LT(sheet.find("2025-03-04,\"Money"), sheet.find("2025-03-04,Healthy Me"));
}

TEST(Sheets, GoalRowsInScorecardStateAndRankOrder) {
  const std::string sheet = goalsSheetOf(sheetsPlan());
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (auto end = sheet.find("\r\n"); end != std::string::npos; end = sheet.find("\r\n", from)) {
    lines.push_back(sheet.substr(from, end - from));
    from = end + 2;
  }
  ASSERT_EQ(lines.size(), 5u) << sheet;
  struct Row {
    int line;
    std::size_t index;
    const char* starts;
    const char* ends;
  };
  const Row rows[] = {
      {__LINE__, 1,
       "Healthy Me,Me and People; A Better Me,My Body,'=SUM(A1),\"Walk, then rest\","
       "\" late starts\",2025-02-03,2025-04-28,Every day,1,Active,",
       nullptr},
      // A goal with no check-ins: no score and no face yet; not active, so no rank.
      {__LINE__, 2,
       "Healthy Me,,My Mind,Sleep early,Bed by ten,Rest,2025-02-03,2025-04-28,"
       "Once a week,,Later,Late nights,",
       ",,No check-in yet"},
      {__LINE__, 3,
       "Me and People,,Family,\"Call \"\"Mum\"\"\",,,2025-01-06,2025-03-03,"
       "2 times per week,,Done,,,,No check-in yet",
       nullptr},
      {__LINE__, 4, "\"Money, Me\",,Keep,Pay off the card,No debt,Peace,", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const std::string& line = lines[row.index];
    EXPECT_EQ(line.rfind(row.starts, 0), 0u) << line;
    if (row.ends != nullptr) {
      EXPECT_EQ(line.substr(line.size() - std::string(row.ends).size()), row.ends) << line;
    }
  }
}

// The door hands each file with the name and type it is saved under; the sheets are those
// of the session's plan.
TEST(Sheets, ComeThroughTheDoorWithTheirNamesAndTypes) {
  dates::setTodayOverride(std::string(kSheetsToday));
  const Json original = testing_support::valueOf("plan.get");
  testing_support::valueOf("plan.put", {{"plan", testing_support::fixture("files-plan.json")}});
  struct Row {
    int line;
    const char* method;
    const char* name;
    const char* type;
    std::string text;
  };
  const plan::Plan plan = sheetsPlan();
  const Row rows[] = {
      {__LINE__, "files.checkInsSheet", "tovrika-check-ins.csv", "text/csv", checkInsSheet(plan)},
      {__LINE__, "files.goalsSheet", "tovrika-goals.csv", "text/csv", goalsSheetOf(plan)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Json file = testing_support::valueOf(row.method);
    EXPECT_EQ(file, (Json{{"name", row.name}, {"type", row.type}, {"text", row.text}}));
  }
  const Json planFile = testing_support::valueOf("files.planFile");
  EXPECT_EQ(planFile["name"], "tovrika-plan.json");
  EXPECT_EQ(planFile["type"], "application/json");
  const std::string text = planFile["text"];
  EXPECT_EQ(text.rfind("{\n  \"", 0), 0u) << "indented with two spaces";
  EXPECT_EQ(Json::parse(text), testing_support::valueOf("plan.get"));
  EXPECT_EQ(text, testing_support::valueOf("plan.write", {{"indent", true}}).get<std::string>());

  testing_support::valueOf("plan.put", {{"plan", original}});
  dates::setTodayOverride(std::nullopt);
}

}  // namespace
}  // namespace tovrika::files::sheets_tests
