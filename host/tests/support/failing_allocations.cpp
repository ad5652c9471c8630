#include "support/failing_allocations.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

thread_local std::size_t largestAllocation = std::numeric_limits<std::size_t>::max();

}  // namespace

namespace tovrika::host::testing {

FailingAllocations::FailingAllocations(std::size_t largest) : before_(largestAllocation) {
  largestAllocation = largest;
}

FailingAllocations::~FailingAllocations() {
  largestAllocation = before_;
}

}  // namespace tovrika::host::testing

// The library's other forms of new (arrays, nothrow) come here; the aligned forms keep their own
// pair and are not used by what is tested.
void* operator new(std::size_t size) {
  if (size > largestAllocation) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
