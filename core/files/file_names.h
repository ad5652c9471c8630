#pragma once

#include <string_view>

// The files the plan leaves the app as: each one's name and the content type it is saved with.
namespace tovrika::files {

struct FileKind {
  std::string_view name;
  std::string_view type;
};

inline constexpr FileKind kPlanFile{"tovrika-plan.json", "application/json"};
inline constexpr FileKind kCheckInsFile{"tovrika-check-ins.csv", "text/csv"};
inline constexpr FileKind kGoalsFile{"tovrika-goals.csv", "text/csv"};

}  // namespace tovrika::files
