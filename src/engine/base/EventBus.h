#pragma once

#include "core/Log.h"
#include "engine/base/Audience.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace vz {

/// Delivers events, which are told apart by their type, at once to whoever listens.
class EventBus {
public:
    explicit EventBus(Log& log) : log_(log) {}

    /// With an owner, the handler hears only while that is on stage; what is dispatched meanwhile is missed.
    template <class Event, class Handler>
    Subscription subscribe(Handler handler, const Attendee* owner = nullptr) {
        auto call = [handler = std::move(handler)](const void* event) { handler(*static_cast<const Event*>(event)); };
        return subscribe(typeid(Event), std::move(call), owner);
    }

    template <class Event>
    void dispatch(const Event& event) {
        dispatch(typeid(Event), &event);
    }

    /// For callers that learn the type at run time, or that hand on more than the event: those who dispatch and
    /// those who subscribe under a key agree on what `event` points to.
    void dispatch(std::type_index key, const void* event);
    Subscription subscribe(std::type_index key, std::function<void(const void*)> handler, const Attendee* owner);

private:
    struct Listener : Audience::Seat {
        std::function<void(const void*)> handler;
    };

    Log& log_;
    std::unordered_map<std::type_index, Audience> audiences_;
};

} // namespace vz
