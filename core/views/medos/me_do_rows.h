#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "views/medos/me_dos_model.h"

// How one Me Do shows: as a row of the to-do or done list, and as a line on the week board.
namespace tovrika::views::medos {

// "today", "yesterday", "tomorrow" or the short date ("Mar 3"), as said inside a sentence.
std::string dayWords(const std::string& date, const std::string& today);

// The side of a list row: "Done {when}" or "Done"; the due day after a hidden "Due "; or a
// muted "Any time".
nlohmann::json rowSideJson(const plan::MeDo& meDo, const std::string& today);

// A row of the to-do or done list.
nlohmann::json meDoRowJson(const ToDoRow& row, const MeDoNames& names, const std::string& today);

// A line of the week board; the carried-over panel adds when it was due.
nlohmann::json meDoLineJson(const plan::MeDo& meDo, const MeDoNames& names, bool withDue,
                            const std::string& today);

}  // namespace tovrika::views::medos
