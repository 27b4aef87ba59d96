/*
 * Covers the JSON of the connection's own messages and of the exchange with the gateway. Link
 * messages are encoded through Wire and decoded through the message table. Gateway requests and
 * replies bypass that table: encodeData and decodeData handle the request, encodeReply and
 * decodeReply the response. Both gateway decoders turn a DecodeError into a log line and an empty
 * optional, so their callers must check the result.
 */
#include "protocol/LinkMessages.h"
#include "protocol/Gateway.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {

template <class Io>
void describe(Io& io, ConnectLink& connect) {
    io("_uid", connect._uid);
}

template <class Io>
void describe(Io& io, ConnectLink::Answer& answer) {
    io.fallback("_connected", answer._connected);
}

template <class Io, class Message>
requires std::same_as<Message, GatewayLogin> || std::same_as<Message, GatewayUnbind> ||
    std::same_as<Message, GatewayChange> || std::same_as<Message, GatewayBind>
void describe(Io& io, Message& message) {
    io("pid", message.pid);
    io("pf", message.pf);
    if constexpr (std::same_as<Message, GatewayBind>) io("uid", message.uid);
}

template <class Io>
void describe(Io& io, AccountServer& server) {
    io("host", server.host);
    io.numeric("port", server.port);
    // The port may come as 8080 or "8080", which range would not accept, so the limits are checked
    // after numeric; 0 and 65536 both fail. The check must be if constexpr because Writer has no
    // path().
    if constexpr (Io::reading) {
        if (server.port < 1 || server.port > 65535) wire::fail({&io.path(), "port"}, "not a port");
    }
}

template <class Io>
void describe(Io& io, AccountUser& user) {
    io.numeric("uid", user.uid);
}

template <class Io>
void describe(Io& io, PlatformBinding& binding) {
    io.numeric("pf", binding.pf);
    io.fallback("pid", binding.pid);
}

template <class Io>
void describe(Io& io, AccountInfo& account) {
    io.fallback("key", account.key);
    // A refused port fails the whole account, as nothing here catches the error.
    io("server", account.server);
    io("user", account.user);
    io.fallback("platform", account.platform);
}

template struct Wire<ConnectLink>;
template struct Wire<ConnectLink::Answer>;
template struct Wire<LoginUser>;
template struct Wire<LoginUser::Answer>;
template struct Wire<Ping>;
template struct Wire<Pong>;
template struct Wire<Reconnect>;

template <class Message>
std::string Gateway<Message>::encodeData(const Message& message) {
    // Unlike Wire::encode, this writes the message's fields alone, without _method or _systemTime.
    Json json;
    wire::writeValue(json, message);
    return json.dump();
}

template <class Message>
std::optional<Message> Gateway<Message>::decodeData(std::string_view text, Log& log) {
    // Text that is not JSON gives a discarded value, which readBody then refuses as no object, so
    // it ends in the same catch.
    const Json data = wire::parse(text);
    try {
        return wire::readBody<Message>(data, Message::method, log);
    } catch (const wire::DecodeError& error) {
        log.warn("{}", error.what());
        return {};
    }
}

template <class Message>
std::string Gateway<Message>::encodeReply(const Reply& reply) {
    Json json{{"_method", reply.method.empty() ? std::string(Message::method) : reply.method}};
    if (reply.code) json["code"] = *reply.code;
    if (reply.data) wire::writeValue(json["data"], *reply.data);
    return json.dump();
}

template <class Message>
std::optional<typename Gateway<Message>::Reply> Gateway<Message>::decodeReply(std::string_view text, Log& log) {
    const Json json = wire::parse(text);
    if (!json.is_object()) {
        log.warn("the gateway's reply to {} is no JSON object", Message::method);
        return {};
    }
    // Reader keeps references to json and root, so both must be named locals that outlive it.
    const wire::Path root{nullptr, Message::method};
    wire::Reader reader(json, root, log);
    Reply reply;
    try {
        reader("code", reply.code);
        reader.fallback("_method", reply.method);
        // The test is for the presence of a code, not its value: {"code":0} also skips data. With
        // code absent or null, data is required.
        if (!reply.code) reader("data", reply.data.emplace());
    } catch (const wire::DecodeError& error) {
        log.warn("the gateway's reply to {}", error.what());
        return {};
    }
    return reply;
}

// The member definitions are in this source, so other sources can link against these four gateways
// only.
template struct Gateway<GatewayLogin>;
template struct Gateway<GatewayBind>;
template struct Gateway<GatewayUnbind>;
template struct Gateway<GatewayChange>;

namespace wire {

void addLinkMessages(MessageTable& table, MessageTable::Side side) {
    addCommand<ConnectLink>(table, side);
    addCommand<LoginUser>(table, side);
    // Ping is entered directly because only the server hears it: addCommand would also want an
    // answer for the client, and addPush does nothing on the server side.
    if (side == MessageTable::Side::server) table.add(Ping::method, entryFor<Ping>());
    addPush<Pong>(table, side);
    addPush<Reconnect>(table, side);
}

} // namespace wire
} // namespace vz
