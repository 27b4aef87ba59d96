#pragma once

#include <string>

namespace vz {

/// How a request ended. `status` is 0 when no answer came at all.
struct HttpResponse {
    enum class Failure { none, network, timeout, tooLarge, unwritable };

    int status = 0;
    /// The body of the answer; empty for a download, whose body went to its file.
    std::string body;
    Failure failure = Failure::none;

    [[nodiscard]] bool ok() const { return status == 200 && failure == Failure::none; }
};

} // namespace vz
