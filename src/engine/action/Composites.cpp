/*
 * Combines actions into one that is started and stepped like any other, so compositions can nest.
 * Each class owns its parts and reports the time left over when it is done, which lets whatever
 * follows begin at the right moment within the frame. Starting one again resets its progress, as
 * `Repeat` relies on for its rounds.
 */
#include "engine/action/Actions.h"

#include <algorithm>

namespace vz {

namespace {

class Sequence : public Action {
public:
    explicit Sequence(std::vector<std::unique_ptr<Action>> steps) : steps_(std::move(steps)) {}

    void start(Node& target) override {
        Action::start(target);
        current_ = 0;
        // Only the first step starts now; the others wait for their turn.
        if (!steps_.empty()) steps_.front()->start(target);
    }

    [[nodiscard]] std::optional<double> step(double seconds) override {
        while (current_ < steps_.size()) {
            const std::optional<double> left = steps_[current_]->step(seconds);
            if (!left) return std::nullopt;
            // Time left over goes to the next step: if 0.2 of a 0.5 second frame finishes this
            // one, the next moves on by 0.3. An empty or finished sequence hands back all it was
            // given.
            seconds = *left;
            // Started only once the step before is done, so a "to" action begins from where that
            // one left the node.
            if (++current_ < steps_.size()) steps_[current_]->start(target());
        }
        return seconds;
    }

private:
    std::vector<std::unique_ptr<Action>> steps_;
    std::size_t current_ = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<std::unique_ptr<Action>> actions) : actions_(std::move(actions)) {}

    void start(Node& target) override {
        Action::start(target);
        left_.assign(actions_.size(), std::nullopt);
        for (const auto& action : actions_) action->start(target);
    }

    [[nodiscard]] std::optional<double> step(double seconds) override {
        // The smallest remainder belongs to the action that ended last. With actions of 0.2 and
        // 0.5 seconds and frames of 0.3, the second frame leaves 0.4 and 0.1, so 0.1 is returned.
        double least = seconds;
        bool done = true;
        for (std::size_t index = 0; index < actions_.size(); ++index) {
            // An action that is done is not stepped again; its remainder just grows with each
            // frame.
            if (!left_[index])
                left_[index] = actions_[index]->step(seconds);
            else
                left_[index] = *left_[index] + seconds;
            if (!left_[index])
                done = false;
            else
                least = std::min(least, *left_[index]);
        }
        return done ? std::optional(least) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Action>> actions_;
    /// For each action that is done, the time that has passed since.
    std::vector<std::optional<double>> left_;
};

/// Runs an action again each time it ends, a set number of rounds or, with no count, for ever.
class Repeat : public Action {
public:
    Repeat(std::optional<int> rounds, std::unique_ptr<Action> action) : rounds_(rounds), action_(std::move(action)) {}

    void start(Node& target) override {
        Action::start(target);
        done_ = 0;
        action_->start(target);
    }

    [[nodiscard]] std::optional<double> step(double seconds) override {
        // With no rounds to run, the action is never stepped and the time passes straight on.
        if (rounds_ && done_ >= *rounds_) return seconds;
        for (;;) {
            const std::optional<double> left = action_->step(seconds);
            if (!left) return std::nullopt;
            // Rounds are counted only when there is a limit, so an endless repeat cannot overflow
            // the counter.
            if (rounds_ && ++done_ >= *rounds_) return left;
            action_->start(target());
            // Endless rounds that take no time would never end the frame: the next one waits for the next frame.
            if (!rounds_ && *left >= seconds) return std::nullopt;
            seconds = *left;
        }
    }

private:
    std::optional<int> rounds_;
    std::unique_ptr<Action> action_;
    int done_ = 0;
};

} // namespace

std::unique_ptr<Action> sequence(std::vector<std::unique_ptr<Action>> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

std::unique_ptr<Action> spawn(std::vector<std::unique_ptr<Action>> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

std::unique_ptr<Action> repeat(int times, std::unique_ptr<Action> action) {
    // A negative count becomes zero rounds.
    return std::make_unique<Repeat>(std::max(times, 0), std::move(action));
}

std::unique_ptr<Action> forever(std::unique_ptr<Action> action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

} // namespace vz
