#pragma once

// What an act earns in points: the action that records it and the words that announce it
// read the same figure.
namespace tovrika::plan {

inline constexpr int kMeDoDonePoints = 2;

}  // namespace tovrika::plan
