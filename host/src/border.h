#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace tovrika::host {

// GTK, GLib and WebKit call the program through C function pointers: an exception that leaves
// one of those callbacks unwinds through C frames and ends the program. Every callback therefore
// runs its work through atBorder, which stops whatever the work throws and reports it instead.

// What a caught failure says: its own words, "out of memory" for a failed allocation (short
// enough to need no allocation of its own), or "an unknown failure" for something that is not a
// standard exception.
std::string failureWords(const std::exception_ptr& failure);

// "Tovrika: <where> failed: <why>" on standard error. Allocates nothing, so it still works when
// memory has run out.
void reportOnStandardError(std::string_view where, std::string_view why) noexcept;

// Runs work(). When it throws, report(words) says so to whoever is owed an answer (the page's
// promise, a pending request); when that throws too, standard error hears of it. Says whether
// work finished.
template <class Work, class Report>
bool atBorder(std::string_view where, Work&& work, Report&& report) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    const auto failure = std::current_exception();
    try {
      std::forward<Report>(report)(failureWords(failure));
    } catch (...) {
      reportOnStandardError(where, "the failure could not be reported");
    }
    return false;
  }
}

// The same for a callback that owes nobody an answer: a failure goes to standard error.
template <class Work>
bool atBorder(std::string_view where, Work&& work) noexcept {
  return atBorder(where, std::forward<Work>(work),
                  [where](const std::string& why) { reportOnStandardError(where, why); });
}

}  // namespace tovrika::host
