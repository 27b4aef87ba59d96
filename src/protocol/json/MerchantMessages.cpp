/*
 * Gives the JSON form of the merchant's voyages and port trade, with the same key lists for
 * reading and writing. Commands that concern a port name it by tile through describeTile, while
 * the two that quicken a voyage send a gid only. The answers bring back the changed amounts, and
 * addMerchantMessages enters the commands in the table; there is no push among them.
 */
#include "protocol/MerchantMessages.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {

template <class Io>
void describe(Io& io, MerchantGo& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, MerchantGo::Answer& answer) {
    io("water", answer.water);
    io("energy", answer.energy);
    io("energy_time", answer.energy_time);
    // The answer repeats the tile of the command as x and y, next to the amounts.
    describeTile(io, answer);
}

template <class Io>
void describe(Io& io, PortMarket& market) {
    // Either list may be missing from a market, whereas end_time is read with the plain call.
    io.fallback("buying", market.buying);
    io.fallback("selling", market.selling);
    io("end_time", market.end_time);
}

template <class Io>
void describe(Io& io, GetPortMarket& message) {
    describeTile(io, message);
}

/// Trading names the port, the ware and the units.
template <class Io, class Message>
requires std::same_as<Message, BuyWares> || std::same_as<Message, SellWares>
void describe(Io& io, Message& message) {
    describeTile(io, message);
    io("gid", message.gid);
    io("num", message.num);
}

template <class Io>
void describe(Io& io, BuyWares::Answer& answer) {
    io("stone", answer.stone);
    io("gid", answer.gid);
    io("num", answer.num);
    // The price may be missing; a sale has no price in its answer but a tax, which may be missing
    // too.
    io.fallback("price", answer.price);
}

template <class Io>
void describe(Io& io, SellWares::Answer& answer) {
    io("stone", answer.stone);
    io.fallback("tax", answer.tax);
    io("gid", answer.gid);
    io("num", answer.num);
}

template <class Io, class Message>
requires std::same_as<Message, QuickenMerchantByProps> || std::same_as<Message, QuickenMerchantByGold>
void describe(Io& io, Message& message) {
    // No id is needed, unlike for QuickenMarchByProps and QuickenMarchByGold: the record of a
    // merchant march has none and is described by uid.
    io("gid", message.gid);
}

template <class Io>
void describe(Io& io, QuickenMerchantByProps::Answer& answer) {
    io("march", answer.march);
    io("gid", answer.gid);
    io("num", answer.num);
}

template <class Io>
void describe(Io& io, QuickenMerchantByGold::Answer& answer) {
    io("march", answer.march);
    io("gold", answer.gold);
}

// Six commands, each with its answer, make twelve lines.
template struct Wire<MerchantGo>;
template struct Wire<MerchantGo::Answer>;
template struct Wire<GetPortMarket>;
template struct Wire<GetPortMarket::Answer>;
template struct Wire<BuyWares>;
template struct Wire<BuyWares::Answer>;
template struct Wire<SellWares>;
template struct Wire<SellWares::Answer>;
template struct Wire<QuickenMerchantByProps>;
template struct Wire<QuickenMerchantByProps::Answer>;
template struct Wire<QuickenMerchantByGold>;
template struct Wire<QuickenMerchantByGold::Answer>;

namespace wire {

void addMerchantMessages(MessageTable& table, MessageTable::Side side) {
    addCommand<MerchantGo>(table, side);
    addCommand<GetPortMarket>(table, side);
    addCommand<BuyWares>(table, side);
    addCommand<SellWares>(table, side);
    addCommand<QuickenMerchantByProps>(table, side);
    addCommand<QuickenMerchantByGold>(table, side);
}

} // namespace wire
} // namespace vz
