#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/result.h"

namespace tovrika {

// A closed table of named entries: the door's methods, the plan's actions. A name is
// registered once; a second registration is refused rather than silently replacing the first,
// so two entries can never share a name unnoticed.
template <class Entry>
class NameTable {
 public:
  // `what` names an entry in the sentences: "method", "action".
  explicit NameTable(std::string what) : what_(std::move(what)) {}

  Status add(std::string name, Entry entry) {
    if (name.empty()) return Error{"Every " + what_ + " needs a name."};
    if (entries_.count(name) != 0) {
      return Error{"The " + what_ + " " + name + " is registered twice."};
    }
    entries_.emplace(std::move(name), std::move(entry));
    return {};
  }

  // A whole group at once; stops at the first name that is refused.
  Status addAll(std::initializer_list<std::pair<const char*, Entry>> entries) {
    for (const auto& entry : entries) {
      if (auto status = add(entry.first, entry.second); !status.ok()) return status;
    }
    return {};
  }

  const Entry* find(std::string_view name) const {
    auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
  }

  std::size_t size() const { return entries_.size(); }

  // Every name, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_) out.push_back(entry.first);
    return out;
  }

 private:
  std::string what_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace tovrika
