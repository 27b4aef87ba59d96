#pragma once

#include "engine/base/EventBus.h"

#include <concepts>
#include <typeindex>

namespace vz {

/// What the request layer hands the subscribers of a server message: the message, and for an answer the command
/// it answers, which is the oldest one of its method still open. A push answers nothing.
struct Received {
    const void* body = nullptr;
    const void* request = nullptr;
};

/// The type under which a server message travels: a command's answer, or the push itself.
template <class Message>
struct Heard {
    using Type = Message;
};
template <class Message>
requires requires {
    typename Message::Answer;
}
struct Heard<Message> {
    using Type = typename Message::Answer;
};

/// Subscribes to a server message. The handler takes the answer (or push) alone, or the answer and the command it
/// answers, which is null when the command is not known.
template <class Message, class Handler>
Subscription listenTo(EventBus& bus, Handler handler, const Attendee* owner = nullptr) {
    using Body = typename Heard<Message>::Type;
    return bus.subscribe(
        typeid(Body),
        [handler = std::move(handler)](const void* event) {
            const auto& received = *static_cast<const Received*>(event);
            const auto& body = *static_cast<const Body*>(received.body);
            if constexpr (std::invocable<Handler&, const Body&, const Message*>) {
                handler(body, static_cast<const Message*>(received.request));
            } else {
                handler(body);
            }
        },
        owner);
}

} // namespace vz
