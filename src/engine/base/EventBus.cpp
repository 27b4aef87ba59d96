/*
 * Files each handler under its type key, and on dispatch calls those under the same key in the
 * order that `Audience::present` gives.
 */
#include "engine/base/EventBus.h"

namespace vz {

Subscription EventBus::subscribe(std::type_index type, std::function<void(const void*)> handler,
                                 const Attendee* owner) {
    auto listener = std::make_shared<Listener>();
    listener->owner = owner;
    listener->handler = std::move(handler);
    return audiences_[type].admit(std::move(listener));
}

void EventBus::dispatch(std::type_index type, const void* event) {
    const auto audience = audiences_.find(type);
    if (audience == audiences_.end()) return;
    // The list holds shared pointers, so a listener that is cancelled and cleared out by its own
    // handler still exists until the loop ends.
    for (const auto& seat : audience->second.present()) {
        // The cast holds because `subscribe` is the one place that admits seats here, and it
        // admits only a `Listener`.
        if (seat->hears()) log_.guard([&] { static_cast<Listener&>(*seat).handler(event); });
    }
}

} // namespace vz
