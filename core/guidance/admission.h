#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plan/records.h"

namespace tovrika::guidance {

inline constexpr std::size_t kMostProposalsPerRun = 6;

// A proposal before it has ids: what it says, what it links to and what each option does.
struct Candidate {
  struct Option {
    std::string label;
    plan::Change change;
  };
  std::string kind, key, title, reason;
  std::optional<std::string> goalId, scorecardId;
  std::vector<Option> options;
};

plan::Change openChange(const std::string& route);

// Decides which candidates of a run are raised. A suggestion once made is remembered by its
// key for as long as its proposal stays in the plan, whatever became of it; and while a
// proposal of a kind still waits for the same goal or scorecard (or at all, for the kinds
// about the whole plan), a second one would only crowd it.
class Admission {
 public:
  explicit Admission(const plan::Plan& plan);

  // `subject` is the goal for "evaluate" and "courseCorrection", the scorecard for "newGoal",
  // and ignored for the other kinds.
  bool admissible(const std::string& kind, const std::string& key,
                  const std::string& subject = {}) const;
  // Keeps the candidate unless it has no options or the run is full.
  void add(Candidate candidate);
  bool full() const { return collected_.size() >= kMostProposalsPerRun; }
  std::vector<Candidate> collected() && { return std::move(collected_); }

 private:
  std::set<std::string> known_;
  std::set<std::pair<std::string, std::string>> open_;  // kind and subject of waiting ones
  std::vector<Candidate> collected_;
};

}  // namespace tovrika::guidance
