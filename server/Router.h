#pragma once

#include "protocol/Incoming.h"
#include "protocol/Wire.h"
#include "server/GameState.h"
#include "server/Refusal.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vz {

/// The rules of each command by method. A rule takes the lord who sent the command and its decoded fields and
/// returns the answer, or throws a `Refusal`.
class Router {
public:
    explicit Router(GameState& state) : state_(state) {}

    template <class Message, class Rule>
    void on(Rule rule) {
        rules_.emplace(Message::method, [this, rule](Lord& lord, const Incoming& command) {
            const Message* message = command.as<Message>();
            if (!message) return encodeError(Message::method, static_cast<int>(Code::badRequest), state_.now());
            const typename Message::Answer answer = rule(lord, *message);
            return encodeAnswer<Message>(answer, state_.now());
        });
    }

    /// The text of the answer: 1002 for a method that has no rule, the refusal's code for a broken rule.
    [[nodiscard]] std::string handle(Lord& lord, const Incoming& command) const {
        const auto rule = rules_.find(command.method);
        if (rule == rules_.end())
            return encodeError(command.method, static_cast<int>(Code::unknownMethod), state_.now());
        try {
            return rule->second(lord, command);
        } catch (const Refusal& refusal) {
            return encodeError(command.method, static_cast<int>(refusal.code()), state_.now());
        }
    }

private:
    GameState& state_;
    std::map<std::string, std::function<std::string(Lord&, const Incoming&)>, std::less<>> rules_;
};

} // namespace vz
