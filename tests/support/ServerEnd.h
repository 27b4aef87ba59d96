#pragma once

#include <string>

namespace vz::test {

/// Where a client under test finds the local server: its gateway and its game port, each "host:port".
class ServerEnd {
public:
    virtual ~ServerEnd() = default;
    [[nodiscard]] virtual std::string gateway() const = 0;
    [[nodiscard]] virtual std::string game() const = 0;
};

} // namespace vz::test
