/*
 * Answers the account calls that come before play: logging in, and binding, unbinding or changing
 * a platform identity. CentralGateway::reply picks the message type by method name, and the answer
 * template decodes the data, runs the rule and turns a thrown Refusal into a reply with its code.
 * The rules share one map from platform and identity to lord.
 */
#include "server/CentralGateway.h"

#include "protocol/Gateway.h"
#include "protocol/LinkMessages.h"
#include "server/Refusal.h"

namespace vz {

namespace {

template <class Message>
std::string refuse(Code code) {
    return Gateway<Message>::encodeReply({.code = static_cast<int>(code)});
}

/// Decodes the data, runs the rule, and writes its answer or its refusal.
template <class Message, class Rule>
std::string answer(std::string_view data, Log& log, Rule rule) {
    const auto message = Gateway<Message>::decodeData(data, log);
    // Data that does not decode and an empty `pid` are refused alike, before the rule runs, so
    // every message type used here must have a `pid`.
    if (!message || message->pid.empty()) return refuse<Message>(Code::badRequest);
    try {
        return Gateway<Message>::encodeReply({.data = rule(*message)});
    } catch (const Refusal& refusal) {
        return refuse<Message>(refusal.code());
    }
}

} // namespace

std::string CentralGateway::reply(std::string_view method, std::string_view data, Log& log) {
    if (method == GatewayLogin::method) {
        return answer<GatewayLogin>(data, log, [this](const GatewayLogin& login) {
            auto uid = lordOf(login.pf, login.pid);
            // An unknown identity founds a player and is recorded at once, so the next login with
            // the same pair finds the same lord.
            if (!uid) {
                uid = settlement_.foundPlayer(std::nullopt).user.uid;
                accounts_[{login.pf, login.pid}] = *uid;
            }
            return accountOf(*uid);
        });
    }
    if (method == GatewayBind::method) {
        return answer<GatewayBind>(data, log, [this](const GatewayBind& bind) {
            const Lord* lord = state_.findLord(bind.uid);
            if (!lord || lord->npc) throw Refusal(Code::badRequest);
            const auto bound = lordOf(bind.pf, bind.pid);
            // Binding an identity again to the lord it already has is accepted; one that belongs
            // to another lord is not taken over.
            if (bound && *bound != bind.uid) throw Refusal(Code::linkedElsewhere);
            accounts_[{bind.pf, bind.pid}] = bind.uid;
            return PlatformBinding{bind.pf, bind.pid};
        });
    }
    if (method == GatewayUnbind::method) {
        return answer<GatewayUnbind>(data, log, [this](const GatewayUnbind& unbind) {
            // The count of erased entries tells whether the identity was known. Only the link
            // goes; the lord stays.
            if (accounts_.erase({unbind.pf, unbind.pid}) == 0) throw Refusal(Code::noLinkedAccount);
            return PlatformBinding{unbind.pf, unbind.pid};
        });
    }
    if (method == GatewayChange::method) {
        return answer<GatewayChange>(data, log, [this](const GatewayChange& change) {
            const auto uid = lordOf(change.pf, change.pid);
            // Unlike a login, this founds no player for an unknown identity.
            if (!uid) throw Refusal(Code::noLinkedAccount);
            return accountOf(*uid);
        });
    }
    return Gateway<GatewayLogin>::encodeReply(
        {.code = static_cast<int>(Code::unknownMethod), .method = std::string(method)});
}

AccountInfo CentralGateway::accountOf(std::int64_t uid) const {
    AccountInfo account{
        .key = fmt::format("{:x}", static_cast<std::uint64_t>(uid) * 2654435761U), .server = server_, .user = {uid}};
    // The map is keyed by identity, so finding a lord's identities takes a pass over all entries,
    // and he may have several.
    for (const auto& [identity, lord] : accounts_) {
        if (lord == uid) account.platform.push_back({identity.first, identity.second});
    }
    return account;
}

std::optional<std::int64_t> CentralGateway::lordOf(int pf, const std::string& pid) const {
    const auto found = accounts_.find({pf, pid});
    if (found == accounts_.end()) return std::nullopt;
    return found->second;
}

} // namespace vz
