#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tovrika {

// A sentence a person can read, returned instead of thrown.
struct Error {
  std::string message;
};

// Either a value or an Error. Rules return these; nothing is thrown across module lines.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
  Result(Error error) : state_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return std::holds_alternative<T>(state_); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  const std::string& error() const { return std::get<Error>(state_).message; }

 private:
  std::variant<T, Error> state_;
};

// The outcome of an operation that has no value of its own.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error.message)), failed_(true) {}  // NOLINT

  bool ok() const { return !failed_; }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace tovrika

// Unwraps a Result into a new name, or hands its sentence back from the enclosing function:
//   ASSIGN_OR_RETURN(double score, numberArg(args, "score"));
#define TOVRIKA_JOIN_NAME_(a, b) a##b
#define TOVRIKA_JOIN_NAME(a, b) TOVRIKA_JOIN_NAME_(a, b)
#define TOVRIKA_ASSIGN_OR_RETURN_(result, lhs, expr)         \
  auto result = (expr);                                      \
  if (!result.ok()) return ::tovrika::Error{result.error()}; \
  lhs = std::move(result).value()
#define ASSIGN_OR_RETURN(lhs, expr) \
  TOVRIKA_ASSIGN_OR_RETURN_(TOVRIKA_JOIN_NAME(unwrapped_, __LINE__), lhs, expr)
