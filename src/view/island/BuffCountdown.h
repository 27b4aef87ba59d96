#pragma once

#include "engine/scene/Node.h"
#include "protocol/CastleRecords.h"

#include <cstdint>
#include <optional>

namespace vz {

class ProgressBar;
class TextBox;

/// The time an island buff has left, on a bar group: the clock and the share of the buff still to run, shown at
/// once and then every second, counting down from what was left when it started. The group hides when the buff
/// is over, and the countdown stops. It runs on the group, and ends with it.
class BuffCountdown {
public:
    BuffCountdown(Node& group, ProgressBar& bar, TextBox& clock) : group_(group), bar_(bar), clock_(clock) {}
    BuffCountdown(const BuffCountdown&) = delete;
    BuffCountdown& operator=(const BuffCountdown&) = delete;
    ~BuffCountdown();

    /// Replaces the countdown that runs. Without a buff, or with one already over, the group hides.
    void start(const std::optional<BuffRecord>& buff, std::int64_t now);

    /// The share of a buff of `length` seconds still to run with `left` to go, in per cent; none of a buff
    /// without a length.
    [[nodiscard]] static double percentLeft(std::int64_t left, std::int64_t length);

private:
    void step();
    void stop();

    Node& group_;
    ProgressBar& bar_;
    TextBox& clock_;
    std::int64_t left_ = 0;
    std::int64_t length_ = 0;
    std::optional<ActionId> ticking_;
};

} // namespace vz
