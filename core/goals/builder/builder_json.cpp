/*
 * Converts the goal builder's card, form values and views to JSON for the page, and reads a card
 * or a form value back from the page's JSON. Writing maps each field straight across: optional
 * text is written as null when absent, and form problems appear only for the fields that have one.
 * Reading passes each text field through readText and then checks the values against the
 * scorecards, the rhythm choices, the measure kinds and the allowed roles and periods. The first
 * refusal comes back as an Error sentence, never as a partly filled record.
 */
#include "goals/builder/builder_json.h"

#include "plan/scorecards.h"

namespace tovrika::goals::builder {
namespace {

using Json = nlohmann::json;

// An absent optional becomes JSON null, not an empty string, so the page can tell unset from
// blank.
Json optionalText(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

// Absent or null reads as the default; any other type is the caller's mistake.
Status readText(const Json& json, const char* name, std::string& out) {
  // A missing key or a null leaves out untouched, so the caller's default stands; for example
  // {"unit": null} keeps whatever unit the FormValue was built with.
  auto found = json.find(name);
  if (found == json.end() || found->is_null()) return {};
  if (!found->is_string()) return Error{std::string("The card's ") + name + " is not text."};
  out = found->get<std::string>();
  return {};
}

// Only fields holding a problem are written, so a form with none gives {} and the page can test
// for each key.
Json problemsJson(const FormProblems& problems) {
  Json out = Json::object();
  if (problems.label) out["label"] = *problems.label;
  if (problems.unit) out["unit"] = *problems.unit;
  if (problems.target) out["target"] = *problems.target;
  if (problems.start) out["start"] = *problems.start;
  return out;
}

}  // namespace

Json toJson(const FormValue& value) {
  return {{"key", value.key},       {"kind", value.kind},  {"role", value.role},
          {"label", value.label},   {"unit", value.unit},  {"period", value.period},
          {"target", value.target}, {"start", value.start}};
}

Json toJson(const GoalCard& card) {
  Json measures = Json::array();
  for (const FormValue& value : card.measures) measures.push_back(toJson(value));
  return {{"scorecardId", card.scorecardId},
          {"area", card.area},
          {"alsoIn", card.alsoIn},
          {"name", card.name},
          {"want", card.want},
          {"why", card.why},
          {"weeks", card.weeks},
          {"rhythm", card.rhythm},
          {"measures", measures},
          {"firstAction", card.firstAction},
          {"libraryId", optionalText(card.libraryId)}};
}

Json toJson(const FormView& view) {
  return {{"key", view.key},
          {"problems", problemsJson(view.problems)},
          {"preview", optionalText(view.preview)},
          {"face", view.face},
          {"zeroLimit", view.zeroLimit},
          {"zeroLimitWords", view.zeroLimitWords},
          {"kindName", view.kindName},
          {"kindHint", view.kindHint},
          {"kindLine", view.kindLine},
          {"example",
           {{"label", view.example.label},
            {"unit", view.example.unit},
            {"target", view.example.target},
            {"start", view.example.start}}}};
}

Json toJson(const CardView& view) {
  Json lengths = Json::array();
  for (const Choice& choice : view.lengths) {
    lengths.push_back({{"weeks", choice.weeks}, {"label", choice.label}});
  }
  Json rhythms = Json::array();
  // Rhythms come from the fixed rhythmChoices table, not from the view, so every card offers the
  // same three.
  for (const RhythmChoice& choice : rhythmChoices()) {
    rhythms.push_back({{"rhythm", choice.rhythm}, {"label", choice.label}});
  }
  Json rows = Json::array();
  for (const MeasureRow& row : view.rows) {
    rows.push_back({{"form", toJson(row.form)},
                    {"title", row.title},
                    {"targetWords", optionalText(row.targetWords)}});
  }
  Json letters = Json::array();
  for (const SmartLetter& letter : view.smart.letters) {
    letters.push_back({{"letter", letter.letter},
                       {"word", letter.word},
                       {"met", letter.met},
                       {"text", letter.text}});
  }
  Json scorecards = Json::array();
  for (const plan::EffectiveScorecard& scorecard : view.scorecards) {
    scorecards.push_back(plan::toJson(scorecard));
  }
  // draft is null until cardView finds no problem at all, so the page can enable saving by testing
  // it.
  return {{"endDate", view.endDate},
          {"endShort", view.endShort},
          {"lengths", lengths},
          {"rhythms", rhythms},
          {"rows", rows},
          {"nameProblem", optionalText(view.nameProblem)},
          {"listProblem", optionalText(view.listProblem)},
          {"problemCount", view.problemCount},
          {"problemsLine", view.problemsLine},
          {"full", view.full},
          {"fullLine", view.fullLine},
          {"savedToast", view.savedToast},
          {"laterToast", view.laterToast},
          {"smart",
           {{"score", view.smart.score}, {"summary", view.smart.summary}, {"letters", letters}}},
          {"ideas", view.ideas},
          {"examples", view.examples},
          {"scorecards", scorecards},
          {"draft", view.draft ? plan::toJson(*view.draft) : Json(nullptr)}};
}

// Every text field is read first, then the kind, role and period are checked in that order; the
// first failure is returned.
Result<FormValue> formValueFromJson(const Json& json) {
  if (!json.is_object()) return Error{"A way to know is not a record."};
  FormValue value;
  // Pairs each JSON key with the member it fills, so one loop reads all eight and stops at the
  // first field that is not text.
  for (auto [name, field] : {std::pair{"key", &value.key},
                             {"kind", &value.kind},
                             {"role", &value.role},
                             {"label", &value.label},
                             {"unit", &value.unit},
                             {"period", &value.period},
                             {"target", &value.target},
                             {"start", &value.start}}) {
    if (auto status = readText(json, name, *field); !status.ok()) return Error{status.error()};
  }
  // A missing kind leaves the FormValue default in place, so that default is what gets checked
  // here.
  if (!kindDefaults(value.kind)) return Error{"\"" + value.kind + "\" is not a kind of measure."};
  if (value.role != "do" && value.role != "get") return Error{"A measure is \"do\" or \"get\"."};
  if (value.period != "day" && value.period != "week") {
    return Error{"A measure counts per \"day\" or per \"week\"."};
  }
  return value;
}

Result<GoalCard> cardFromJson(const Json& json) {
  if (!json.is_object()) return Error{"The goal card is not a record."};
  GoalCard card;
  // Any measures a default GoalCard starts with are dropped, so an absent or null measures key
  // gives a card with none.
  card.measures.clear();
  for (auto [name, field] : {std::pair{"scorecardId", &card.scorecardId},
                             {"area", &card.area},
                             {"name", &card.name},
                             {"want", &card.want},
                             {"why", &card.why},
                             {"rhythm", &card.rhythm},
                             {"firstAction", &card.firstAction}}) {
    if (auto status = readText(json, name, *field); !status.ok()) return Error{status.error()};
  }
  if (!plan::isScorecardId(card.scorecardId)) {
    return Error{"\"" + card.scorecardId + "\" is not a scorecard."};
  }
  // A rhythm counts only if rhythmLabel finds it among the three choices; an empty label means it
  // is unknown.
  if (rhythmLabel(card.rhythm).empty()) {
    return Error{"\"" + card.rhythm + "\" is not a check-in rhythm."};
  }
  if (auto weeks = json.find("weeks"); weeks != json.end() && !weeks->is_null()) {
    // The negated comparison also refuses NaN; for example 0, -3 and 521 are refused, while 0.5
    // and 520 are kept.
    if (!weeks->is_number() || !(weeks->get<double>() > 0) || weeks->get<double>() > 520) {
      return Error{"The card's length is not a number of weeks."};
    }
    card.weeks = weeks->get<double>();
  }
  if (auto also = json.find("alsoIn"); also != json.end() && !also->is_null()) {
    if (!also->is_array()) return Error{"The card's other scorecards are not a list."};
    // Each entry must be a known scorecard id; one bad entry refuses the whole card, and
    // duplicates are kept as given.
    for (const Json& id : *also) {
      if (!id.is_string() || !plan::isScorecardId(id.get<std::string>())) {
        return Error{"The card's other scorecards hold one that is not a scorecard."};
      }
      card.alsoIn.push_back(id.get<std::string>());
    }
  }
  if (auto measures = json.find("measures"); measures != json.end() && !measures->is_null()) {
    if (!measures->is_array()) return Error{"The card's ways to know are not a list."};
    for (const Json& measure : *measures) {
      ASSIGN_OR_RETURN(FormValue value, formValueFromJson(measure));
      card.measures.push_back(std::move(value));
    }
  }
  // A null or absent libraryId leaves the card with no library link.
  if (auto library = json.find("libraryId"); library != json.end() && !library->is_null()) {
    if (!library->is_string()) return Error{"The card's library link is not text."};
    card.libraryId = library->get<std::string>();
  }
  return card;
}

}  // namespace tovrika::goals::builder
