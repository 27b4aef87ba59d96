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

    /// For a caller that learns the type at run time. `event` points to an object of exactly that type.
    void dispatch(std::type_index type, const void* event);

private:
    struct Listener : Audience::Seat {
        std::function<void(const void*)> handler;
    };

    Subscription subscribe(std::type_index type, std::function<void(const void*)> handler, const Attendee* owner);

    Log& log_;
    std::unordered_map<std::type_index, Audience> audiences_;
};

} // namespace vz
