/*
 * Carries the game's messages over one socket and the gateway's calls over HTTP. sendText() queues
 * each command under its method, and receive() inflates, checks and decodes a frame, pairs it with
 * the oldest command of that method, and then hands it to the hooks and the event bus. One answer
 * timer watches over everything sent, and a regular Ping keeps frames coming on a quiet link.
 */
#include "app/Request.h"

#include "app/Dump.h"
#include "protocol/Inflate.h"

#include <nlohmann/json.hpp>

namespace vz {

namespace {

constexpr std::string_view GATEWAY_PATH = "/vazeroz-2017/center/gateway.php";

/// How deep the text's objects and lists nest, strings aside.
int nesting(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

Request::Request(Log& log, Scheduler& scheduler, EventBus& events, HttpClient& http, const TextTable& texts,
                 std::string gatewayUrl, Hooks hooks)
    : log_(log), scheduler_(scheduler), events_(events), http_(http), texts_(texts), gatewayUrl_(std::move(gatewayUrl)),
      hooks_(std::move(hooks)) {}

Request::~Request() = default;

void Request::connect(const std::string& host, std::uint16_t port, std::function<void()> connected) {
    // While a link exists the call does nothing, and its connected callback is dropped.
    if (link_) return;
    connected_ = std::move(connected);
    link_ = std::make_unique<SocketTCP>(scheduler_, log_);
    link_->setTimeout(IDLE_SECONDS);
    link_->onConnect([this](SocketTCP&) {
        heartbeat_ = scheduler_.every(HEARTBEAT_SECONDS, [this](double) { send(Ping{}); });
        if (connected_) connected_();
    });
    link_->onTimeout([this](SocketTCP& link) {
        log_.info("SocketTCP timeout!");
        link.close();
        forgetLink();
        hooks_.connectFailed();
    });
    link_->onClose([this](SocketTCP&) {
        log_.info("SocketTCP closed!");
        heartbeat_.cancel();
        // The link is forgotten before the hook runs, so that the hook may call connect() again,
        // which returns at once while link_ is set.
        forgetLink();
        hooks_.linkLost();
    });
    link_->onData([this](SocketTCP&, std::string_view frame) { receive(frame); });
    link_->connect(host, port, CONNECT_SECONDS);
}

void Request::forgetLink() {
    // Safe from the link's own handlers: the link notices that it is gone and touches nothing more.
    link_.reset();
    open_.clear();
}

void Request::close() {
    if (!link_) return;
    // The handler is taken off first, so that closing on purpose is not reported through linkLost.
    link_->onClose({});
    link_->close();
    link_.reset();
    open_.clear();
    heartbeat_.cancel();
}

void Request::sendText(std::string_view method, const std::string& text, std::shared_ptr<const void> command) {
    if (!isConnected()) {
        log_.info("SocketTCP not ready: {} is dropped", method);
        return;
    }
    link_->send(text);
    // Pings are not queued: receive() returns on a Pong before it pairs anything, so they would
    // pile up in open_.
    if (method != Ping::method) {
        const auto queue = open_.find(method);
        (queue != open_.end() ? queue->second : open_[std::string(method)]).push_back(std::move(command));
    }
    // A running timer is not restarted, so the wait counts from the first send since the last
    // frame, and further sends cannot push it back.
    if (!answerTimer_.isActive()) {
        answerTimer_ = scheduler_.after(ANSWER_SECONDS, [this] {
            if (link_) return link_->close();
            hooks_.linkLost();
        });
    }
}

void Request::receive(std::string_view frame) {
    // Any frame shows that the server is alive, even one that is dropped below.
    answerTimer_.cancel();
    const auto text = inflate(frame, MAX_MESSAGE);
    if (!text) {
        log_.warn("a frame of {} bytes does not inflate within {} bytes and is dropped", frame.size(), MAX_MESSAGE);
        return;
    }
    // Checked on the raw text, before decoding and the dump go into its nested values.
    if (nesting(*text) > MAX_NESTING) {
        log_.warn("a message nests deeper than {} and is dropped", MAX_NESTING);
        return;
    }
    const auto message = table_.decode(*text, log_);
    if (!message) return;
    // Comes before the Pong check, so that heartbeat answers deliver the server's time too.
    if (message->systemTime) hooks_.serverTime(*message->systemTime);
    if (message->method == Pong::method) return;

    if (log_.isRead()) dump(log_, nlohmann::json::parse(*text, nullptr, false), message->method);

    // Taken off the queue before the error check, because a refusal answers its command as well.
    // If the first of two equal commands is refused and stayed queued, the second one's answer
    // would be paired with it.
    std::shared_ptr<const void> command;
    const auto queue = open_.find(message->method);
    if (queue != open_.end() && !queue->second.empty()) {
        command = std::move(queue->second.front());
        queue->second.pop_front();
    }
    if (message->code) return showError(*message->code, message->method);
    if (!message->body) return;

    hooks_.apply(*message);
    // Only borrows the body and the command, which message and command keep alive during the
    // dispatch. A subscriber has to copy what it wants to keep.
    const Received received{message->body.get(), command.get()};
    events_.dispatch(message->type, &received);
}

void Request::showError(std::int64_t code, std::string_view method) {
    if (code == 1002 || code == 1003) return hooks_.toast("no method: " + std::string(method));
    // The range is checked before the cast: 5000000000 would shrink to 705032704 and could find an
    // unrelated text. Such a code, like one without a text, is shown as its digits.
    const auto text = code >= INT32_MIN && code <= INT32_MAX ? texts_.find(static_cast<int>(code)) : std::nullopt;
    hooks_.toast(text ? std::string(*text) : std::to_string(code));
}

void Request::post(std::string_view method, const std::string& data, std::function<void(const std::string&)> answered) {
    const std::string body = "method=" + std::string(method) + "&data=" + formSafe(data);
    log_.info("gateway {}: {}", method, withSecretsMasked(data));
    // Finished calls are cleared out here, so that the list does not grow with every post.
    std::erase_if(calls_, [](const Subscription& call) { return !call.isActive(); });
    calls_.push_back(http_.post(gatewayUrl_ + std::string(GATEWAY_PATH), body,
                                [this, answered = std::move(answered)](const HttpResponse& response) {
                                    if (!response.ok()) {
                                        log_.warn("the gateway answered with status {}", response.status);
                                        return;
                                    }
                                    log_.info("gateway reply: {}", withSecretsMasked(response.body));
                                    answered(response.body);
                                }));
}

std::string Request::formSafe(std::string_view json) {
    std::string safe;
    bool inString = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (inString && c == '\\' && at + 1 < json.size()) {
            // Copies a backslash and its partner together, so that an escaped quote does not count
            // as the string's end.
            safe += json.substr(at++, 2);
            continue;
        }
        if (c == '"') inString = !inString;
        if (inString && c == '&')
            safe += "\\u0026";
        else if (inString && c == '+')
            safe += "\\u002b";
        else if (inString && c == '%')
            safe += "\\u0025";
        else
            safe += c;
    }
    return safe;
}

// Stars the quoted values of the two keys in a copy, one star per character, and leaves the rest
// of the text readable. It works on plain text, so it needs no valid JSON.
std::string withSecretsMasked(std::string_view text) {
    std::string masked(text);
    for (const std::string_view key : {"\"pid\"", "\"key\""}) {
        for (std::size_t at = masked.find(key); at != std::string::npos; at = masked.find(key, at + 1)) {
            std::size_t value = masked.find_first_not_of(" :", at + key.size());
            if (value == std::string::npos || masked[value] != '"') continue;
            for (++value; value < masked.size() && masked[value] != '"'; ++value) {
                // Steps over the backslash and stars what follows, so that an escaped quote does
                // not end the value early: a\"b becomes *\**.
                if (masked[value] == '\\') ++value;
                if (value < masked.size()) masked[value] = '*';
            }
        }
    }
    return masked;
}

} // namespace vz
