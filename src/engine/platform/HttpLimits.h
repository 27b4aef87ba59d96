#pragma once

#include <cstddef>

namespace vz {

/// How long a request may take and how large its answer may be.
struct HttpLimits {
    /// Measured on the clock that the client is given, so that a test can run out a request's time at once.
    double seconds = 30;
    std::size_t bytes = std::size_t{64} << 20;
};

} // namespace vz
