#pragma once

#include "app/Received.h"
#include "config/TextTable.h"
#include "core/Log.h"
#include "engine/base/EventBus.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/HttpClient.h"
#include "protocol/Gateway.h"
#include "protocol/Incoming.h"
#include "protocol/LinkMessages.h"
#include "protocol/MessageTable.h"
#include "protocol/Wire.h"
#include "utils/SocketTCP.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace vz {

/// The client's one way to its servers: the framed link to the game server, with its answer timer and heartbeat,
/// and the call to the central gateway. Every incoming message goes to the push handler first and then, under its
/// own type, to the event bus; a failed answer goes to neither and becomes a toast.
class Request {
public:
    static constexpr double ANSWER_SECONDS = 5;
    static constexpr double HEARTBEAT_SECONDS = 30;
    static constexpr double IDLE_SECONDS = 90;
    static constexpr double CONNECT_SECONDS = 5;
    /// A frame inflates to at most this much, and nests no deeper than this.
    static constexpr std::size_t MAX_MESSAGE = std::size_t{8} << 20;
    static constexpr int MAX_NESTING = 64;

    /// What the layers above plug in.
    struct Hooks {
        std::function<void(std::int64_t serverTime)> serverTime;
        /// The push handler, which brings the stores up to date before any screen hears the message.
        std::function<void(const Incoming&)> apply;
        std::function<void(std::string_view text)> toast;
        /// The alert whose buttons log in afresh.
        std::function<void()> linkLost;
        /// The alert of connection attempts that timed out, which only closes.
        std::function<void()> connectFailed;
    };

    Request(Log& log, Scheduler& scheduler, EventBus& events, HttpClient& http, const TextTable& texts,
            std::string gatewayUrl, Hooks hooks);
    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    /// Opens the link unless one exists, connected or not.
    void connect(const std::string& host, std::uint16_t port, std::function<void()> connected);

    /// Sends one command; without a connected link it is dropped with a log line.
    template <class Command>
    void send(const Command& command) {
        sendText(Command::method, vz::encode(command), std::make_shared<const Command>(command));
    }

    /// Ends the link without an alert. A running answer timer is left to run out.
    void close();

    [[nodiscard]] bool isConnected() const { return link_ && link_->isConnected(); }

    /// One call to the gateway. A reply with `code` becomes a toast; any status but 200 is only logged.
    template <class Message>
    void sendToCenter(const Message& message, std::function<void(const typename Message::Answer&)> success) {
        post(Message::method, Gateway<Message>::encodeData(message), [this, success](const std::string& text) {
            if (const auto reply = Gateway<Message>::decodeReply(text, log_)) {
                if (reply->code) return showError(*reply->code, reply->method);
                if (reply->data) success(*reply->data);
            }
        });
    }

    /// The JSON text of a form field, with "&", "+" and "%" inside its strings written as escapes, so that no value
    /// can add a field of its own to the form.
    [[nodiscard]] static std::string formSafe(std::string_view json);

private:
    void sendText(std::string_view method, const std::string& text, std::shared_ptr<const void> command);
    void receive(std::string_view frame);
    void showError(std::int64_t code, std::string_view method);
    void forgetLink();
    void post(std::string_view method, const std::string& data, std::function<void(const std::string&)> answered);

    Log& log_;
    Scheduler& scheduler_;
    EventBus& events_;
    HttpClient& http_;
    const TextTable& texts_;
    std::string gatewayUrl_;
    Hooks hooks_;
    MessageTable table_{MessageTable::Side::client};
    std::unique_ptr<SocketTCP> link_;
    std::function<void()> connected_;
    std::map<std::string, std::deque<std::shared_ptr<const void>>, std::less<>> open_;
    Subscription answerTimer_;
    Subscription heartbeat_;
    std::vector<Subscription> calls_;
};

/// A log line's copy of a text that may hold the values of "pid" or "key", with those values masked.
[[nodiscard]] std::string withSecretsMasked(std::string_view text);

} // namespace vz
