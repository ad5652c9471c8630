#pragma once

#include <string>
#include <string_view>

namespace tovrika::guidance {

// The word a proposal's card wears for its kind: "Course correction", "The vital few" ...;
// empty for a kind this version does not know.
std::string cardWord(std::string_view kind);

// Where a kind stands wherever proposals are listed; a kind this version does not know comes
// after all the others.
int kindOrder(std::string_view kind);

}  // namespace tovrika::guidance
