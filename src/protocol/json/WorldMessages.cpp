#include "protocol/WorldMessages.h"
#include "protocol/CageMessages.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {
namespace {

/// The commands of this area that name a tile and nothing else.
template <class Io, class Message>
void describeTile(Io& io, Message& message) {
    io("x", message.x);
    io("y", message.y);
}

} // namespace

template <class Io>
void describe(Io& io, GetWorldObjects& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, GetWorldObjects::Answer& answer) {
    describeTile(io, answer);
    io("range", answer.range);
    io("objects", answer.objects);
}

template <class Io>
void describe(Io& io, GetWorldPoint& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, GetWorldPoint::Answer& answer) {
    describeTile(io, answer);
    io("point", answer.point);
}

template <class Io>
void describe(Io& io, WorldUpdated& push) {
    describeTile(io, push);
    io("object", push.object);
}

template <class Io>
void describe(Io& io, UserTeleported& push) {
    io("from_x", push.from_x);
    io("from_y", push.from_y);
    io("castle", push.castle);
}

template <class Io>
void describe(Io& io, GetSavedPoints::Answer& answer) {
    io("points", answer.points);
}

/// Bookmarks name the tile, their kind and their name.
template <class Io, class Message>
requires std::same_as<Message, SavePoint> || std::same_as<Message, UpdatePoint>
void describe(Io& io, Message& message) {
    describeTile(io, message);
    io("type", message.type);
    io("name", message.name);
}

template <class Io>
void describe(Io& io, DeletePoint& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, DouseFire::Answer& answer) {
    io("stone", answer.stone);
}

template <class Io>
void describe(Io& io, TeleportByProps& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, TeleportByProps::Answer& answer) {
    io("gid", answer.gid);
    io("num", answer.num);
    io("castle", answer.castle);
}

template <class Io>
void describe(Io& io, TeleportByGold& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, TeleportByGold::Answer& answer) {
    io("gold", answer.gold);
    io("castle", answer.castle);
}

template <class Io>
void describe(Io& io, PutCage& message) {
    io("lv", message.lv);
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, PutCage::Answer& answer) {
    io("lv", answer.lv);
    io("num", answer.num);
    io("cage", answer.cage);
}

template <class Io>
void describe(Io& io, GetGatherSpeed& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, GetGatherSpeed::Answer& answer) {
    io("begin_time", answer.begin_time);
    io("speed", answer.speed);
}

template <class Io>
void describe(Io& io, GainFish& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, StealFish& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, CageHarvest& answer) {
    io("cage", answer.cage);
    io.alongside(answer.gained);
    io("energy", answer.energy);
    io("energy_time", answer.energy_time);
}

template <class Io>
void describe(Io& io, FeedFish& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, FeedFish::Answer& answer) {
    io("cage", answer.cage);
    io("gid", answer.gid);
    io("num", answer.num);
}

template <class Io>
void describe(Io& io, RecycleCage& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, RecycleCage::Answer& answer) {
    io("cageLv", answer.cageLv);
    io("gid", answer.gid);
    describeTile(io, answer);
}

/// Putting a fish in names the fish.
template <class Io, class Message>
requires std::same_as<Message, PutFish> || std::same_as<Message, PutFishByStone>
void describe(Io& io, Message& message) {
    describeTile(io, message);
    io("gid", message.gid);
}

template <class Io>
void describe(Io& io, PutFish::Answer& answer) {
    io("gid", answer.gid);
    io("cage", answer.cage);
}

template <class Io>
void describe(Io& io, PutFishByStone::Answer& answer) {
    io("stone", answer.stone);
    io("cage", answer.cage);
}

template <class Io, class Message>
requires std::same_as<Message, ReleaseFish> || std::same_as<Message, RecycleFish> ||
    std::same_as<Message, GetJointCount>
void describe(Io& io, Message& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, ReleaseFish::Answer& answer) {
    io("stone", answer.stone);
    io("cage", answer.cage);
}

template <class Io>
void describe(Io& io, RecycleFish::Answer& answer) {
    io("gid", answer.gid);
    io("cage", answer.cage);
}

template <class Io>
void describe(Io& io, GetJointCount::Answer& answer) {
    io("count", answer.count);
    io.fallback("has_castle", answer.has_castle);
}

template struct Wire<GetWorldObjects>;
template struct Wire<GetWorldObjects::Answer>;
template struct Wire<GetWorldPoint>;
template struct Wire<GetWorldPoint::Answer>;
template struct Wire<GetSavedPoints>;
template struct Wire<GetSavedPoints::Answer>;
template struct Wire<TeleportByProps>;
template struct Wire<TeleportByProps::Answer>;
template struct Wire<TeleportByGold>;
template struct Wire<TeleportByGold::Answer>;
template struct Wire<PutCage>;
template struct Wire<PutCage::Answer>;
template struct Wire<GetGatherSpeed>;
template struct Wire<GetGatherSpeed::Answer>;
template struct Wire<GainFish>;
template struct Wire<GainFish::Answer>;
template struct Wire<StealFish>;
template struct Wire<StealFish::Answer>;
template struct Wire<FeedFish>;
template struct Wire<FeedFish::Answer>;
template struct Wire<RecycleCage>;
template struct Wire<RecycleCage::Answer>;
template struct Wire<PutFish>;
template struct Wire<PutFish::Answer>;
template struct Wire<PutFishByStone>;
template struct Wire<PutFishByStone::Answer>;
template struct Wire<ReleaseFish>;
template struct Wire<ReleaseFish::Answer>;
template struct Wire<RecycleFish>;
template struct Wire<RecycleFish::Answer>;
template struct Wire<GetJointCount>;
template struct Wire<GetJointCount::Answer>;
template struct Wire<WorldUpdated>;
template struct Wire<UserTeleported>;
template struct Wire<SavePoint>;
template struct Wire<SavePoint::Answer>;
template struct Wire<UpdatePoint>;
template struct Wire<UpdatePoint::Answer>;
template struct Wire<DeletePoint>;
template struct Wire<DeletePoint::Answer>;
template struct Wire<DouseFire>;
template struct Wire<DouseFire::Answer>;

namespace wire {

void addWorldMessages(MessageTable& table, MessageTable::Side side) {
    addCommand<GetWorldObjects>(table, side);
    addCommand<GetWorldPoint>(table, side);
    addPush<WorldUpdated>(table, side);
    addPush<UserTeleported>(table, side);
    addCommand<GetSavedPoints>(table, side);
    addCommand<TeleportByProps>(table, side);
    addCommand<TeleportByGold>(table, side);
    addCommand<PutCage>(table, side);
    addCommand<GetGatherSpeed>(table, side);
    addCommand<GainFish>(table, side);
    addCommand<StealFish>(table, side);
    addCommand<FeedFish>(table, side);
    addCommand<RecycleCage>(table, side);
    addCommand<PutFish>(table, side);
    addCommand<PutFishByStone>(table, side);
    addCommand<ReleaseFish>(table, side);
    addCommand<RecycleFish>(table, side);
    addCommand<GetJointCount>(table, side);
    addCommand<SavePoint>(table, side);
    addCommand<UpdatePoint>(table, side);
    addCommand<DeletePoint>(table, side);
    addCommand<DouseFire>(table, side);
}

} // namespace wire
} // namespace vz
