#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vz {

/// Marks a stretch of GL driver calls whose allocations the driver keeps for the run, in places the leak checker
/// cannot follow (it starts, and it builds state on the first draw); those are not ours to report.
class DriverAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    // Not trivial, so that a scope of one is no unused variable.
    DriverAllocations() {}  // NOLINT(modernize-use-equals-default)
    ~DriverAllocations() {} // NOLINT(modernize-use-equals-default)
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

} // namespace vz
