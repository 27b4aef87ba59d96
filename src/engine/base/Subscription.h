#pragma once

#include <memory>

namespace vz {

/// Keeps a listener or a timer alive, and ends it when it is destroyed, replaced or cancelled.
/// All three are safe from inside the handler itself, and after the source has gone.
class [[nodiscard]] Subscription {
public:
    /// What a source knows of each of its handlers.
    struct State {
        bool ended = false;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<State> state) : state_(std::move(state)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        cancel();
        state_ = std::move(other.state_);
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (state_) state_->ended = true;
        state_.reset();
    }

    [[nodiscard]] bool isActive() const { return state_ && !state_->ended; }

private:
    std::shared_ptr<State> state_;
};

} // namespace vz
