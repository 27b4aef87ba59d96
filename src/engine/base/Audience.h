#pragma once

#include "engine/base/Subscription.h"

#include <memory>
#include <vector>

namespace vz {

/// The owner of a listener, as a dispatch sees it. Nodes are the only kind.
class Attendee {
public:
    [[nodiscard]] virtual bool isOnStage() const = 0;

    /// A key that compares greater for what is drawn later.
    [[nodiscard]] virtual std::vector<std::size_t> drawingOrder() const = 0;

protected:
    ~Attendee() = default;
};

/// The listeners of one kind of event.
class Audience {
public:
    struct Seat : Subscription::State {
        /// Holds the subscription, so it outlives the seat's use. Null for a listener that always hears.
        const Attendee* owner = nullptr;

        [[nodiscard]] bool hears() const { return !ended && (!owner || owner->isOnStage()); }
    };

    Subscription admit(std::shared_ptr<Seat> seat);

    /// Those who hear now: listeners without an owner first, then the topmost first.
    /// A dispatch asks each `hears` again at its turn, since a handler may have removed it.
    [[nodiscard]] std::vector<std::shared_ptr<Seat>> present() const;

private:
    std::vector<std::shared_ptr<Seat>> seats_;
};

} // namespace vz
