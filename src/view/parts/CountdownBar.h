#pragma once

#include <cstdint>

namespace vz {

class ProgressBar;
class TextBox;

/// The time left of a job, as a clock on a label and as the share of the whole that has passed on a bar: every
/// countdown of the castle and its speed-ups shows it so.
class CountdownBar {
public:
    CountdownBar(ProgressBar& bar, TextBox& label) : bar_(bar), label_(label) {}

    void show(std::int64_t left, std::int64_t total);

    /// The share of a job of `total` seconds that has passed with `left` to go, in percent; none of a job without
    /// a length.
    [[nodiscard]] static double percentDone(std::int64_t left, std::int64_t total);

private:
    ProgressBar& bar_;
    TextBox& label_;
};

} // namespace vz
