/*
 * Builds actions that take no time: each factory wraps a lambda in `Instant`, which runs it on the
 * target at its first step and hands the whole step's seconds back as left over.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace vz {

namespace {

/// A step that does its work at once and passes all the time on.
template <class Work>
class Instant : public Action {
public:
    explicit Instant(Work work) : work_(std::move(work)) {}

    [[nodiscard]] std::optional<double> step(double seconds) override {
        work_(target());
        return seconds;
    }

private:
    Work work_;
};

template <class Work>
std::unique_ptr<Action> instant(Work work) {
    return std::make_unique<Instant<Work>>(std::move(work));
}

} // namespace

std::unique_ptr<Action> call(std::function<void()> handler) {
    // The handler runs at the step, not here, so an empty one throws `std::bad_function_call` only
    // then.
    return instant([handler = std::move(handler)](Node&) { handler(); });
}

std::unique_ptr<Action> removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

std::unique_ptr<Action> show() {
    return instant([](Node& node) { node.setVisible(true); });
}

std::unique_ptr<Action> hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

} // namespace vz
