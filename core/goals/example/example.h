#pragma once

#include <string_view>

#include "plan/records.h"

namespace tovrika::goals {

// A complete made-up plan of one person, grown fresh for the given day: twelve goals with
// fourteen weeks of check-ins, Me Dos, journal, lists, keepsakes and points. The same day
// always gives the same plan (a fixed seed drives every random choice); only the moments
// follow the clock. It is marked as the example (`isSample`, `updatedAt` 0) so it is never
// saved, and its ids are fixed and readable.
// Its dates reach thirty weeks either side of the day, so the day must lie that far inside
// the four-digit years (the door refuses others).
plan::Plan buildExamplePlan(std::string_view today);
plan::Plan buildExamplePlan();  // for today

}  // namespace tovrika::goals
