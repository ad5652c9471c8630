#pragma once

#include <string>

#include "plan/records.h"

namespace tovrika::guidance {

// What a change record will do and what it did, worked out against the current plan, so a
// card shows an option in the words of the plan as it is now rather than as it was when
// the proposal was raised.
struct ChangeWords {
  std::string effect;  // the sentence shown before approving
  std::string done;    // the toast after approving; empty when there is nothing to say
  bool applies = false;
  bool changesPlan = false;  // false for changes that only open a screen or the check-in
  bool operator==(const ChangeWords&) const = default;
};

ChangeWords changeWords(const plan::Change& change, const plan::Plan& plan,
                        const std::string& today);

// The chip of a decided or waiting proposal: "Waiting", "Dismissed", "Approved in part" or
// "Approved".
std::string proposalStateWords(const plan::Proposal& proposal);

// "Added {added} of {of} steps", for a proposal approved in part.
std::string partNote(const plan::Partial& partial);

// The name of the screen a route text opens, as "Opens {name}." says it; "a screen" for a
// text that names no screen.
std::string screenName(const std::string& route, const plan::Plan& plan);

}  // namespace tovrika::guidance
