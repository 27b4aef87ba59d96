/*
 * Names the JSON fields of the world map's commands and pushes and adds those messages to a
 * message table. Each describe template hands an Io object the quoted field name together with the
 * member it belongs to, and the type of the second argument picks the overload. The Wire
 * instantiations build on these templates, and addWorldMessages then registers the same set of
 * types. A new message therefore needs its fields, its Wire lines and its table entry kept in
 * step.
 */
#include "protocol/WorldMessages.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {
template <class Io>
void describe(Io& io, GetWorldObjects& message) {
    describeTile(io, message);
}

// The tile is described here as it is in the request, so an answer names the place it belongs to.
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

// The coordinates go under their own names, from_x and from_y, and not through describeTile as in
// WorldUpdated.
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
    // One body serves both types; the constraint keeps this overload from matching other messages.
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

// Unlike the request, the answer names no tile.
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

// Here lv is handed over ahead of the tile, so an Io that depends on call order meets it first.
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

// The describe templates are visible in this source file alone, so the Wire code that uses them is
// instantiated here. A command takes two lines, one for the request and one for its Answer; a push
// takes one.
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

// The side is passed on unchanged to each registration, so a single list serves whichever side the
// caller asks for.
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
    addCommand<SavePoint>(table, side);
    addCommand<UpdatePoint>(table, side);
    addCommand<DeletePoint>(table, side);
    addCommand<DouseFire>(table, side);
}

} // namespace wire
} // namespace vz
