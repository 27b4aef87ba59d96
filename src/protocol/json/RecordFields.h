/*
 * Holds the describe overloads for shared records as templates, so each source file that includes
 * them can instantiate them with its own Io types. A message description reaches them when it
 * hands a record, or a list of records, to the Io, and the same key list then serves reading and
 * writing. Some records are laid out for a special use: Totals goes into an enclosing object
 * without a key, ChatMessage holds its text as a nested part, and TaskSlots spreads its arrays
 * over numbered keys.
 */
#pragma once

// The fields of the records that several areas of messages share. A field that a record may lack on the wire is
// read with `fallback`; the ranges checked here are those on which the map and the castle depend.

#include "protocol/LoginAnswer.h"
#include "protocol/MailRecords.h"
#include "protocol/ResourceAmounts.h"
#include "protocol/Totals.h"
#include "protocol/json/Fields.h"

namespace vz {

/// The fields of a message that names a tile.
template <class Io, class Message>
void describeTile(Io& io, Message& message) {
    io("x", message.x);
    io("y", message.y);
}

template <class Io>
void describe(Io& io, UserRecord& user) {
    // Of all these keys only uid, nick, lv and energy_time use the plain call; the amounts and the
    // alliance keys may be missing.
    io("uid", user.uid);
    io("nick", user.nick);
    io.fallback("head", user.head);
    io.fallback("head_url", user.head_url);
    io("lv", user.lv);
    io.fallback("exp", user.exp);
    io.fallback("power", user.power);
    io.fallback("gold", user.gold);
    io.fallback("food", user.food);
    io.fallback("stone", user.stone);
    io.fallback("metal", user.metal);
    io.fallback("oil", user.oil);
    io.fallback("water", user.water);
    io.fallback("energy", user.energy);
    io("energy_time", user.energy_time);
    io.fallback("aid", user.aid);
    io.fallback("alv", user.alv);
    io.fallback("flag", user.flag);
}

template <class Io>
void describe(Io& io, BuildingRecord& building) {
    // Both ends are included, so SLOTS - 1 is the last position and SLOTS itself is already
    // outside.
    io.range("pos", building.pos, 0, BuildingRecord::SLOTS - 1);
    io("bid", building.bid);
    io("lv", building.lv);
    io.fallback("status", building.status);
    io.fallback("begin_time", building.begin_time);
    io.fallback("end_time", building.end_time);
}

template <class Io>
void describe(Io& io, ArmyEntry& entry) {
    // The key aid is also used by UserRecord and AllianceSummary; what it refers to depends on the
    // record around it.
    io("aid", entry.aid);
    io("num", entry.num);
}

template <class Io>
void describe(Io& io, BattleArmyEntry& entry) {
    io("aid", entry.aid);
    // Each of the four counts may be missing on its own, so a unit that only has losses can be
    // sent with aid and lost.
    io.fallback("kill", entry.kill);
    io.fallback("lost", entry.lost);
    io.fallback("wound", entry.wound);
    io.fallback("rest", entry.rest);
}

template <class Io>
void describe(Io& io, BuffRecord& buff) {
    io("bid", buff.bid);
    io("value", buff.value);
    io("begin_time", buff.begin_time);
    io("end_time", buff.end_time);
}

template <class Io>
void describe(Io& io, CageFish& fish) {
    io("fid", fish.fid);
    io.fallback("gain_time", fish.gain_time);
    io.fallback("feed_time", fish.feed_time);
}

template <class Io>
void describe(Io& io, WorldObject& object) {
    io("oid", object.oid);
    // Both coordinates start at 0 and may equal MAX_COORDINATE.
    io.range("x", object.x, 0, WorldObject::MAX_COORDINATE);
    io.range("y", object.y, 0, WorldObject::MAX_COORDINATE);
    // The size starts at 1, not 0, so an object covers at least one tile.
    io.range("size", object.size, 1, WorldObject::MAX_SIZE);
    io.fallback("uid", object.uid);
    io.fallback("lv", object.lv);
    io("aid", object.aid);
    io("nick", object.nick);
    io("flag", object.flag);
    io.fallback("value", object.value);
    io.fallback("mid", object.mid);
    io("fish", object.fish);
}

template <class Io>
void describe(Io& io, StoredCage& cage) {
    io("lv", cage.lv);
    io("num", cage.num);
}

template <class Io>
void describe(Io& io, SavedPoint& point) {
    io("x", point.x);
    io("y", point.y);
    io("type", point.type);
    io.fallback("name", point.name);
    io.fallback("uid", point.uid);
}

template <class Io>
void describe(Io& io, MarchRecord& march) {
    // There is no oid among these keys, and there must not be: MarchUpdated takes a march that has
    // one for a camp.
    io("id", march.id);
    io("uid", march.uid);
    io.fallback("to_uid", march.to_uid);
    io("type", march.type);
    io("action", march.action);
    io("result", march.result);
    io("from_x", march.from_x);
    io("from_y", march.from_y);
    io("to_x", march.to_x);
    io("to_y", march.to_y);
    io.fallback("size", march.size);
    io("begin_time", march.begin_time);
    io("end_time", march.end_time);
}

template <class Io>
void describe(Io& io, MerchantMarch& voyage) {
    // This list has no type. MarchUpdated adds MerchantMarch::TYPE when it writes the voyage and
    // looks for it when it reads, so the mark is kept there alone.
    io("uid", voyage.uid);
    io("from_x", voyage.from_x);
    io("from_y", voyage.from_y);
    io("to_x", voyage.to_x);
    io("to_y", voyage.to_y);
    io.fallback("begin_time", voyage.begin_time);
    io("end_time", voyage.end_time);
}

template <class Io>
void describe(Io& io, CargoEntry& cargo) {
    io("gid", cargo.gid);
    io("num", cargo.num);
    // The price may be missing from cargo, while a WarePrice, which exists to state it, uses the
    // plain call.
    io.fallback("price", cargo.price);
}

template <class Io>
void describe(Io& io, WarePrice& ware) {
    io("gid", ware.gid);
    io("price", ware.price);
}

template <class Io>
void describe(Io& io, AllianceSummary& alliance) {
    io("aid", alliance.aid);
    io("name", alliance.name);
    // The key is a C++ keyword, so the member needs another name.
    io.fallback("short", alliance.shortName);
    io.fallback("leader_nick", alliance.leader_nick);
    io.fallback("member_num", alliance.member_num);
    io.fallback("power", alliance.power);
    io.fallback("flag", alliance.flag);
}

template <class Io>
void describe(Io& io, ResourceAmounts& amounts) {
    io("food", amounts.food);
    io("stone", amounts.stone);
    io("metal", amounts.metal);
    io("oil", amounts.oil);
}

template <class Io>
void describe(Io& io, Totals& totals) {
    // These keys end up beside those of the answer that holds the totals, as in UseGoods::Answer.
    // Before adding one, check that no such answer already uses it.
    io("food", totals.food);
    io("stone", totals.stone);
    io("metal", totals.metal);
    io("oil", totals.oil);
    io("water", totals.water);
    io("gold", totals.gold);
    io("exp", totals.exp);
    io("lv", totals.lv);
    io("energy", totals.energy);
    io("energy_time", totals.energy_time);
}

template <class Io>
void describe(Io& io, BagEntry& entry) {
    io("gid", entry.gid);
    io("num", entry.num);
}

template <class Io>
void describe(Io& io, TaskSlots& slots) {
    // The names are spelled out because the keys are flat. Slot 2 goes to task2, status2 and
    // value2, and five slots give fifteen keys. The lists must grow with SLOTS: a longer array
    // would compile with empty names at its end, a shorter one would not compile.
    constexpr std::array<std::string_view, TaskSlots::SLOTS> task{"task0", "task1", "task2", "task3", "task4"};
    constexpr std::array<std::string_view, TaskSlots::SLOTS> status{"status0", "status1", "status2", "status3",
                                                                    "status4"};
    constexpr std::array<std::string_view, TaskSlots::SLOTS> value{"value0", "value1", "value2", "value3", "value4"};
    for (std::size_t slot = 0; slot < TaskSlots::SLOTS; ++slot) {
        io(task[slot], slots.task[slot]);
        io(status[slot], slots.status[slot]);
        io(value[slot], slots.value[slot]);
    }
}

template <class Io>
void describe(Io& io, LoginAnswer& login) {
    // The sections are separate keys of one object, and none of them goes through fallback.
    io("user", login.user);
    io("alliances", login.alliances);
    io("alliance_members", login.alliance_members);
    io("castle", login.castle);
    io("world_cages", login.world_cages);
    io("bag", login.bag);
    io("cage", login.cage);
    io("merchant_march", login.merchant_march);
    io("merchant_goods", login.merchant_goods);
    io("building", login.building);
    io("army", login.army);
    io("march_army", login.march_army);
    io("buff_limit", login.buff_limit);
}

template <class Io>
void describe(Io& io, ChatContent& text) {
    io.tolerant("head", text.head);
    // The key is headUrl here but head_url in UserRecord. Both are names on the wire, so they
    // cannot be made alike on one side only.
    io.tolerant("headUrl", text.headUrl);
    io.tolerant("nick", text.nick);
    io.tolerant("content", text.content);
    io.tolerant("type", text.type);
}

template <class Io>
void describe(Io& io, ChatMessage& line) {
    io.fallback("uid", line.uid);
    io.fallback("time", line.time);
    // The cast picks the ChatContent overload for the nested part; as a ChatMessage the line would
    // match this overload again. The text has a content key of its own, so the words said are
    // found at content within content.
    io.embedded("content", static_cast<ChatContent&>(line), true);
}

} // namespace vz
