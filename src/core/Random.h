#pragma once

#include <cstdint>
#include <random>

namespace vz {

/// A seeded source of chance for play and effects. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : generator_(seed) {}

    void seed(std::uint64_t seed) { generator_.seed(seed); }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
    double real(double low, double high) {
        return low + (high - low) * std::generate_canonical<double, 53>(generator_);
    }

    /// One element of a range that is not empty.
    template <class Range>
    decltype(auto) pick(Range& range) {
        return *std::next(std::begin(range), between(0, static_cast<int>(std::size(range)) - 1));
    }

private:
    std::mt19937_64 generator_;
};

} // namespace vz
