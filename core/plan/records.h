#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// The records of the plan document. Field names are the names stored in local storage and
// plan files. Enumerated values stay text, exactly as stored. Every record keeps the fields
// it does not know (`extra`), so a plan written by a later version survives a round trip.
namespace tovrika::plan {

using Json = nlohmann::json;
using Text = std::string;
using Moment = double;  // whole milliseconds since the epoch, as the page's numbers hold them
template <class T>
using Opt = std::optional<T>;
template <class T>
using List = std::vector<T>;
template <class T>
using Map = std::map<std::string, T>;

struct Profile {
  Text name, mission, vision;
  bool onboardingDone = false;
  List<Text> scorecardsSetUp;
  Moment createdAt = 0;
  Opt<Text> photo;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const Profile&) const = default;
};

struct Settings {
  bool businessTerms = false;
  Text theme = "system";
  bool macCardDismissed = false;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const Settings&) const = default;
};

struct ScorecardSetup {
  Text name, question;
  List<Text> areas;
  Text hue;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const ScorecardSetup&) const = default;
};

struct GoalSupports {
  Text weId, goalId, weName, goalName;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const GoalSupports&) const = default;
};

struct Goal {
  Text id, scorecardId;
  List<Text> alsoIn;
  Text area, name, want, why, startDate, endDate, rhythm;
  double rank = 1;
  Text state = "active";
  Opt<Text> libraryId, communityId;
  Opt<List<Text>> helps;
  Opt<GoalSupports> supports;
  Moment createdAt = 0;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const Goal&) const = default;
};

// A way to know as a goal draft carries it: no id and no goal yet.
struct DraftMeasure {
  Text kind, role, label, unit, period;
  double target = 0;
  Opt<double> start;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const DraftMeasure&) const = default;
};

// A way to know that belongs to a goal of the plan.
struct Measure : DraftMeasure {
  Text id, goalId;
  bool operator==(const Measure&) const = default;
};

struct CheckIn {
  Text id, measureId, date;
  double value = 0;
  Opt<Text> note;
  Moment at = 0;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const CheckIn&) const = default;
};

struct MeAction {
  Text id, goalId, text, kind;
  Opt<Text> repeat, dueDate, link, note;
  List<Text> doneDates;
  bool done = false;
  double order = 0;
  Moment createdAt = 0;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const MeAction&) const = default;
};

struct MeDo {
  Text id, item;
  Opt<Text> description, start, due;
  double priority = 5;
  List<Text> scorecards;
  Opt<Text> goalId, motivation, ifNot;
  bool done = false;
  Opt<Moment> doneAt;
  Moment createdAt = 0;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const MeDo&) const = default;
};

struct JournalEntry {
  Text id, date, text;
  Opt<Text> goalId, link;
  Opt<double> mood;
  Moment createdAt = 0;
  Opt<Moment> editedAt;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const JournalEntry&) const = default;
};

struct ListLine {
  Text id, text;
  bool done = false;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const ListLine&) const = default;
};

struct PlanList {
  Text id, name;
  List<ListLine> lines;
  Moment createdAt = 0;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const PlanList&) const = default;
};

struct Keepsake {
  Text id, kind, text;
  Opt<Text> link;
  Moment createdAt = 0;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const Keepsake&) const = default;
};

struct GoalDraft {
  Text scorecardId;
  Opt<List<Text>> alsoIn;
  Text area, name, want, why;
  double weeks = 12;
  Text rhythm = "weekly";
  List<DraftMeasure> measures;
  Opt<Text> firstAction, libraryId, communityId;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const GoalDraft&) const = default;
};

// The effect of a proposal's option. One record for every type; only the fields of its
// type are present.
struct Change {
  Text type;
  Opt<Text> goalId, text, kind, repeat, endDate, measureId;
  Opt<double> target;
  Opt<GoalDraft> draft;
  Opt<Text> item;
  Opt<List<Text>> scorecards;
  Opt<double> priority;
  Opt<Text> motivation;
  Opt<List<Change>> changes;
  Opt<Text> route;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const Change&) const = default;
};

struct ProposalOption {
  Text id, label;
  Change change;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const ProposalOption&) const = default;
};

struct Partial {
  double added = 1, of = 2;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const Partial&) const = default;
};

struct Proposal {
  Text id, kind, title, reason, key;
  Opt<Text> goalId, scorecardId;
  Text state = "waiting";
  Moment createdAt = 0;
  Opt<Moment> decidedAt;
  Opt<Text> chosenOptionId;
  Opt<Partial> partial;
  List<ProposalOption> options;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const Proposal&) const = default;
};

struct PointsEntry {
  Text id, reason;
  double amount = 0;
  Moment at = 0;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const PointsEntry&) const = default;
};

struct Plan {
  double schema = 1;
  Moment updatedAt = 0;
  Profile profile;
  Settings settings;
  Opt<Map<ScorecardSetup>> scorecards;
  List<Goal> goals;
  List<Measure> measures;
  List<CheckIn> checkIns;
  List<MeAction> actions;
  List<MeDo> meDos;
  List<JournalEntry> journal;
  List<PlanList> lists;
  List<Keepsake> motivation;
  List<Proposal> proposals;
  List<PointsEntry> points;
  Map<Json> reflection;  // text or number
  Opt<Map<Text>> goalLines;
  Map<double> assessment, style, personality;
  List<Text> reviewsDone;
  bool isSample = false;
  Json extra = nullptr;  // fields this version does not know; null while there are none
  bool operator==(const Plan&) const = default;
};

// Reading assumes a value the checker accepted; a field of the wrong type falls back to
// its default rather than failing. Writing leaves unset optional fields out.
Json toJson(const Plan& plan);
Plan planFromJson(const Json& value);

Json toJson(const Goal&);
Json toJson(const Measure&);
Json toJson(const CheckIn&);
Json toJson(const MeAction&);
Json toJson(const MeDo&);
Json toJson(const JournalEntry&);
Json toJson(const PlanList&);
Json toJson(const Keepsake&);
Json toJson(const Proposal&);
Json toJson(const PointsEntry&);
Json toJson(const Change&);
Json toJson(const GoalDraft&);
Json toJson(const Profile&);
Json toJson(const Settings&);
Json toJson(const ScorecardSetup&);

template <class T>
T fromJson(const Json& value);

// One top-level field of a plan as JSON, by its stored name; null for an unknown name.
Json fieldJson(const Plan& plan, const std::string& name);

}  // namespace tovrika::plan
