/*
 * Maps method names to the entries that decode them, and turns received text into an Incoming. The
 * constructor fills the table from each area for one side, after which decode reads the common
 * keys itself and leaves the body to the entry found by method.
 */
#include "protocol/MessageTable.h"

#include "protocol/json/Fields.h"
#include "protocol/json/MessageAreas.h"

#include <stdexcept>

namespace vz {

MessageTable::MessageTable(Side side) {
    wire::addLinkMessages(*this, side);
    wire::addWorldMessages(*this, side);
    wire::addCageMessages(*this, side);
    wire::addMarchMessages(*this, side);
    wire::addCastleMessages(*this, side);
    wire::addSocialMessages(*this, side);
    wire::addMailMessages(*this, side);
    wire::addProfileMessages(*this, side);
    wire::addMerchantMessages(*this, side);
}

// Gives null for an unknown method; the pointer leads into the table and must not outlive it.
const MessageTable::Entry* MessageTable::find(std::string_view method) const {
    const auto found = entries_.find(method);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string_view> MessageTable::methods() const {
    std::vector<std::string_view> all;
    all.reserve(entries_.size());
    for (const auto& [method, entry] : entries_) all.push_back(method);
    return all;
}

void MessageTable::add(std::string_view method, Entry entry) {
    // emplace keeps the first entry, so a repeated method throws while the table is being built.
    if (!entries_.emplace(method, entry).second) throw std::logic_error(fmt::format("{} is defined twice", method));
}

// Nothing is returned when the method, time or code cannot be read. An unknown method or a bad
// body still returns an Incoming, without body and type.
std::optional<Incoming> MessageTable::decode(std::string_view text, Log& log) const {
    const Json message = wire::parse(text);
    const auto method = message.find("_method");
    if (method == message.end() || !method->is_string()) {
        log.warn("a message without a method: {}", text.substr(0, 200));
        return {};
    }
    Incoming incoming{method->get<std::string>()};
    try {
        if (const auto found = message.find("_systemTime"); found != message.end()) {
            incoming.systemTime.emplace();
            wire::readValue(*found, *incoming.systemTime, {nullptr, "_systemTime"}, log);
            // Both limits are allowed: 0 is kept, -1 is dropped with a warning, and decoding goes
            // on.
            if (*incoming.systemTime < 0 || *incoming.systemTime > Incoming::LATEST_TIME) {
                log.warn("{}: the server time {} is ignored", incoming.method, *incoming.systemTime);
                incoming.systemTime.reset();
            }
        }
        if (const auto found = message.find("code"); found != message.end()) {
            incoming.code.emplace();
            wire::readValue(*found, *incoming.code, {nullptr, "code"}, log);
            // A message with a code ends here, so its body is never decoded.
            return incoming;
        }
    } catch (const wire::DecodeError& error) {
        log.warn("{}: {}", incoming.method, error.what());
        return {};
    }
    const Entry* entry = find(incoming.method);
    if (!entry) {
        log.warn("{}: no such message", incoming.method);
        return incoming;
    }
    try {
        incoming.body = entry->decode(JsonNode{message}, incoming.method, log);
        incoming.type = entry->type;
    } catch (const wire::DecodeError& error) {
        log.warn("{}", error.what());
    }
    return incoming;
}

} // namespace vz
