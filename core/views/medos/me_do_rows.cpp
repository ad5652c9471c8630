/*
 * Turns one Me Do into the JSON that a list row or a week-board line shows. meDoRowJson builds the
 * full row: its side text comes from rowSideJson, its reason label from reasonJson, and its goal
 * and scorecard names from MeDoNames. meDoLineJson builds the shorter board line, joining its
 * parts with " · ". dayWords gives relative days to the done text and the board line, while the
 * due side of a row uses dates::relativeDay instead.
 */
#include "views/medos/me_do_rows.h"

#include <cmath>
#include <cstdint>

#include "plan/dates.h"
#include "scoring/urgency.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::views::medos {
namespace {

using Json = nlohmann::json;

// Moments a date can hold (a hundred million days either side of the epoch); a stored number
// beyond them names no day.
constexpr double kLatestMoment = 8.64e15;

// A doneAt that is missing, NaN, infinite or beyond ±kLatestMoment gives no day, and the side
// falls back to a plain "Done". Checking the range before the cast keeps the int64 conversion in
// bounds.
std::optional<std::string> doneDay(const plan::MeDo& meDo) {
  if (!meDo.doneAt || !std::isfinite(*meDo.doneAt) || std::fabs(*meDo.doneAt) > kLatestMoment) {
    return std::nullopt;
  }
  return dates::dateOfMillis(static_cast<std::int64_t>(*meDo.doneAt));
}

// Only a reason listed by scoring::urgencyReasons comes out, paired with its label. An unknown
// reason string shows as no reason at all, not as a bare code.
Json reasonJson(const std::optional<std::string>& reason) {
  if (!reason) return nullptr;
  for (const auto& known : scoring::urgencyReasons()) {
    if (*reason == known.reason) return {{"reason", known.reason}, {"label", known.label}};
  }
  return nullptr;
}

// A motivation of only whitespace counts as none. Any other motivation is returned as stored,
// untrimmed.
std::optional<std::string> motivationOf(const plan::MeDo& meDo) {
  if (!meDo.motivation || text::trim(*meDo.motivation).empty()) return std::nullopt;
  return meDo.motivation;
}

}  // namespace

// daysBetween(today, date) is signed. A date one day after today gives 1 and so "tomorrow". Two or
// more days either way fall to the short date.
std::string dayWords(const std::string& date, const std::string& today) {
  switch (dates::daysBetween(today, date)) {
    case 0:
      return "today";
    case 1:
      return "tomorrow";
    case -1:
      return "yesterday";
    default:
      return dates::shortDate(date);
  }
}

// Done wins over due, so a done Me Do that still has a due date shows "Done …". An empty due
// string is treated like no due date and gives the muted "Any time".
Json rowSideJson(const plan::MeDo& meDo, const std::string& today) {
  if (meDo.done) {
    const auto day = doneDay(meDo);
    return {{"text", day ? "Done " + dayWords(*day, today) : "Done"},
            {"hiddenPrefix", nullptr},
            {"muted", false}};
  }
  if (meDo.due && !meDo.due->empty()) {
    return {
        {"text", dates::relativeDay(*meDo.due, today)}, {"hiddenPrefix", "Due "}, {"muted", false}};
  }
  return {{"text", "Any time"}, {"hiddenPrefix", nullptr}, {"muted", true}};
}

// row.meDo is dereferenced and must not be null. A done row gets a null reason even if the row
// carries one. A goal or scorecard missing from names is left out.
Json meDoRowJson(const ToDoRow& row, const MeDoNames& names, const std::string& today) {
  const plan::MeDo& meDo = *row.meDo;
  Json scorecards = Json::array();
  for (const auto& [id, name] : names.scorecardsOf(meDo)) {
    scorecards.push_back({{"id", id}, {"name", name}});
  }
  const plan::Goal* goal = names.goal(meDo.goalId);
  const auto motivation = motivationOf(meDo);
  return {{"id", meDo.id},
          {"item", meDo.item},
          {"done", meDo.done},
          {"lingering", row.lingering},
          {"side", rowSideJson(meDo, today)},
          {"priority", meDo.priority},
          {"reason", meDo.done ? Json(nullptr) : reasonJson(row.reason)},
          {"scorecards", std::move(scorecards)},
          {"goal", goal ? Json{{"id", goal->id}, {"name", goal->name}} : Json(nullptr)},
          {"motivation", motivation ? Json(*motivation) : Json(nullptr)}};
}

// Parts in order: the due day (only when withDue), the priority, then the goal's name. Without a
// known goal, the comma-joined scorecard names come last instead, and they are skipped when there
// are none. With withDue, a Me Do due today and a known goal gives "Due today · Priority {p} ·
// {goal name}".
Json meDoLineJson(const plan::MeDo& meDo, const MeDoNames& names, bool withDue,
                  const std::string& today) {
  std::vector<std::string> parts;
  if (withDue && meDo.due && !meDo.due->empty())
    parts.push_back("Due " + dayWords(*meDo.due, today));
  parts.push_back("Priority " + scoring::formatNumber(meDo.priority));
  if (const plan::Goal* goal = names.goal(meDo.goalId)) {
    parts.push_back(goal->name);
  } else {
    std::string joined;
    for (const auto& [id, name] : names.scorecardsOf(meDo)) {
      joined += (joined.empty() ? "" : ", ") + name;
    }
    if (!joined.empty()) parts.push_back(joined);
  }
  std::string detail;
  for (const auto& part : parts) detail += (detail.empty() ? "" : " · ") + part;
  return {{"id", meDo.id}, {"item", meDo.item}, {"done", meDo.done}, {"detail", detail}};
}

}  // namespace tovrika::views::medos
