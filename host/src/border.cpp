/*
 * Turns a caught exception into words and writes a failure line to standard error.
 */
#include "border.h"

#include <cstdio>
#include <new>

#include "settings.h"

namespace tovrika::host {

std::string failureWords(const std::exception_ptr& failure) {
  try {
    // Rethrowing lets each catch test the stored exception's type; bad_alloc is caught first so
    // that its fixed words need no allocated message.
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return "out of memory";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an unknown failure";
  }
}

void reportOnStandardError(std::string_view where, std::string_view why) noexcept {
  std::fprintf(stderr, "%.*s: %.*s failed: %.*s\n", static_cast<int>(kProductName.size()),
               kProductName.data(), static_cast<int>(where.size()), where.data(),
               static_cast<int>(why.size()), why.data());
}

}  // namespace tovrika::host
