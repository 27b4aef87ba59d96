/*
 * Names the JSON fields of the cage commands and their answers, and makes them known to the rest
 * of the program. The same describe template serves both directions: a Reader passed as io fills
 * the record from JSON, a Writer turns the record into JSON. The Wire instantiations supply encode
 * for sending, and addCageMessages enters the decoders used on receipt.
 */
#include "protocol/CageMessages.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {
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
    // The fields of gained lie in the same JSON object as cage and energy, not under a key of
    // their own, so their names must differ from those used here.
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

// The requires clause separates this template from the PutFish one: without it both would have the
// same signature and the second would be a redefinition.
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
    // The answer may leave out has_castle without failing the decode, but a value of the wrong
    // type still fails it.
    io.fallback("has_castle", answer.has_castle);
}

// The body of encode is in Fields.h, which only this library's sources include, so its code must
// be generated here. A sender of a body missing from this list would compile and then fail to
// link.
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

namespace wire {

// Command and answer share one method name: for GainFish the client side enters a decoder of
// GainFish::Answer, the server side one of GainFish itself.
void addCageMessages(MessageTable& table, MessageTable::Side side) {
    addCommand<GainFish>(table, side);
    addCommand<StealFish>(table, side);
    addCommand<FeedFish>(table, side);
    addCommand<RecycleCage>(table, side);
    addCommand<PutFish>(table, side);
    addCommand<PutFishByStone>(table, side);
    addCommand<ReleaseFish>(table, side);
    addCommand<RecycleFish>(table, side);
    addCommand<GetJointCount>(table, side);
}

} // namespace wire
} // namespace vz
