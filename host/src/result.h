#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tovrika::host {

// A failure is a sentence a person could read; nothing in the host throws across its parts.
struct Failure {
  std::string sentence;
};

// A value, or the sentence that says why there is none.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}            // NOLINT(google-explicit-constructor)
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
  [[nodiscard]] const T& value() const& { return std::get<T>(state_); }
  [[nodiscard]] T&& value() && { return std::get<T>(std::move(state_)); }
  [[nodiscard]] const std::string& error() const { return std::get<Failure>(state_).sentence; }

 private:
  std::variant<T, Failure> state_;
};

}  // namespace tovrika::host
