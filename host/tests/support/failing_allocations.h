#pragma once

#include <cstddef>

namespace tovrika::host::testing {

// While one lives, every allocation on this thread of more than `largest` bytes fails with
// std::bad_alloc, as it does when memory has run out. The test program that links this has its
// operator new replaced to make that possible; outside one, allocation is unchanged.
class FailingAllocations {
 public:
  explicit FailingAllocations(std::size_t largest);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;

 private:
  std::size_t before_;
};

}  // namespace tovrika::host::testing
