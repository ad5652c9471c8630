#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrika::host {

// The last component of a wanted file name read as a path ("/" separates components), so any
// folder part is dropped: "a/b/plan.json" gives "plan.json". Nothing when there is no such
// component: "", ".", "..", a name ending in "..", "/", or a name holding a control character
// (U+0000 to U+001F, U+007F to U+009F) or a mark that changes the direction of text (U+200E,
// U+200F, U+202A to U+202E, U+2066 to U+2069) anywhere in it.
std::optional<std::string> lastComponent(std::string_view wanted);

// The n-th alternative to a name that is taken: "tovrika-plan.json" gives "tovrika-plan (1).json",
// "notes" gives "notes (1)", "archive.tar.gz" gives "archive.tar (1).gz". A full stop that
// starts the name does not begin an extension (".profile" gives ".profile (1)").
std::string numberedName(std::string_view name, int n);

}  // namespace tovrika::host
