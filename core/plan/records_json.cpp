/*
 * Converts plan records to and from JSON by handing each one to the field-schema helpers in
 * `fields`, and looks up a single top-level plan field by its stored name. Every `toJson` overload
 * and `fromJson` instantiation only delegates to `fields::recordJson` or `fields::readRecord`, so
 * the stored field names come from those schemas rather than from this file.
 */
#include "plan/record_schemas.h"

namespace tovrika::plan {

Json toJson(const Plan& plan) { return fields::recordJson(plan); }

Plan planFromJson(const Json& value) {
  // Reading into a default `Plan` means any field `readRecord` leaves alone keeps its member
  // default, such as `schema` 1 or `theme` "system".
  Plan plan;
  fields::readRecord(value, plan);
  return plan;
}

Json toJson(const Goal& v) { return fields::recordJson(v); }
Json toJson(const Measure& v) { return fields::recordJson(v); }
Json toJson(const CheckIn& v) { return fields::recordJson(v); }
Json toJson(const MeAction& v) { return fields::recordJson(v); }
Json toJson(const MeDo& v) { return fields::recordJson(v); }
Json toJson(const JournalEntry& v) { return fields::recordJson(v); }
Json toJson(const PlanList& v) { return fields::recordJson(v); }
Json toJson(const Keepsake& v) { return fields::recordJson(v); }
Json toJson(const Proposal& v) { return fields::recordJson(v); }
Json toJson(const PointsEntry& v) { return fields::recordJson(v); }
Json toJson(const Change& v) { return fields::recordJson(v); }
Json toJson(const GoalDraft& v) { return fields::recordJson(v); }
Json toJson(const Profile& v) { return fields::recordJson(v); }
Json toJson(const Settings& v) { return fields::recordJson(v); }
Json toJson(const ScorecardSetup& v) { return fields::recordJson(v); }

template <class T>
T fromJson(const Json& value) {
  // Value-initialised so that, as with the plan, fields not read keep the defaults declared on the
  // record.
  T out{};
  fields::readRecord(value, out);
  return out;
}

// `fromJson` is defined only in this file, so only the types instantiated here can be read
// elsewhere; any other type fails to link.
template Goal fromJson<Goal>(const Json&);
template Measure fromJson<Measure>(const Json&);
template DraftMeasure fromJson<DraftMeasure>(const Json&);
template CheckIn fromJson<CheckIn>(const Json&);
template MeAction fromJson<MeAction>(const Json&);
template MeDo fromJson<MeDo>(const Json&);
template JournalEntry fromJson<JournalEntry>(const Json&);
template PlanList fromJson<PlanList>(const Json&);
template Keepsake fromJson<Keepsake>(const Json&);
template Proposal fromJson<Proposal>(const Json&);
template PointsEntry fromJson<PointsEntry>(const Json&);
template Change fromJson<Change>(const Json&);
template GoalDraft fromJson<GoalDraft>(const Json&);
template Profile fromJson<Profile>(const Json&);
template Settings fromJson<Settings>(const Json&);
template ScorecardSetup fromJson<ScorecardSetup>(const Json&);

Json fieldJson(const Plan& plan, const std::string& name) {
  Json out = nullptr;
  bool known = false;
  // A fold expression cannot stop early, so `known` makes every field after the first match return
  // at once.
  auto pick = [&](const char* fieldName, const auto& value) {
    if (known || name != fieldName) return;
    known = true;
    Json holder = Json::object();
    // Writing through `putField` into a scratch object gives the field exactly the JSON form
    // `toJson(plan)` would give it.
    fields::putField(holder, fieldName, value);
    // An unset optional field is left out by the writer, so for one of those (say `goalLines`
    // unset) the result stays null.
    if (holder.contains(fieldName)) out = std::move(holder[fieldName]);
  };
  std::apply([&](auto... f) { (pick(f.name, plan.*(f.member)), ...); },
             fields::Schema<Plan>::all());
  // A name the schema does not know is looked for among the kept unknown fields; while `extra` is
  // null `contains` is false and the result stays null.
  if (!known && plan.extra.contains(name)) out = plan.extra[name];
  return out;
}

}  // namespace tovrika::plan
