#pragma once

#include "plan/records.h"
#include "start/flow.h"

// What the Getting Started run draws, as one answer: the dots, the header, the footer's words
// and, on "Borrow goals" and "Choose and rank", everything their bodies show.
namespace tovrika::start {

plan::Json flowView(const Flow& flow, const plan::Plan& plan);

// The day a borrowed goal would end if it started today.
std::string draftEndDate(const plan::GoalDraft& draft);

// "2 weeks", "1 month", "3 months"… for a goal's length in weeks.
std::string evaluateOverWords(double weeks);

}  // namespace tovrika::start
