/*
 * Gives the JSON form of the commands for buildings, troops, healing and water, and of what comes
 * back for them. Commands with the same fields share one constrained describe template, while
 * answers are described by type, some of them through the common BuildingAnswer, HospitalAnswer
 * and PropsAnswer records. Sending goes through Wire::encode, which runs describe with a Writer
 * and then adds the method name. Receiving goes through the entries made in addCastleMessages,
 * which run the same describe with a Reader. A new command with fields therefore needs a describe,
 * its Wire lines and its table entry.
 */
#include "protocol/CastleMessages.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {

template <class Io>
void describe(Io& io, BuildingAnswer& answer) {
    // The totals are read from the same object that holds building, with no key of their own. When
    // writing, a field of the same name in both would end up with the value written last.
    io.alongside(answer.totals);
    io("building", answer.building);
}

template <class Io>
void describe(Io& io, HospitalAnswer& answer) {
    io.alongside(answer.totals);
    // An answer without buildings still decodes, and buildings then keeps what a fresh body holds.
    io.fallback("buildings", answer.buildings);
}

template <class Io>
void describe(Io& io, PropsAnswer& answer) {
    io("building", answer.building);
    io("gid", answer.gid);
    io("num", answer.num);
}

/// The commands that name a slot and nothing else.
template <class Io, class Message>
requires std::same_as<Message, UpgradeBuilding> || std::same_as<Message, UpgradeBuildingWithGold> ||
    std::same_as<Message, UpgradeBuildingImmediately> || std::same_as<Message, CompleteUpgrade> ||
    std::same_as<Message, AccelerateBuildingByGold> || std::same_as<Message, AccelerateTrainingByGold> ||
    std::same_as<Message, GainTroops> || std::same_as<Message, AccelerateHealByGold> || std::same_as<Message, GainWater>
void describe(Io& io, Message& message) {
    // This overload takes the commands only. An answer is a type of its own with its own describe,
    // as GainTroops::Answer is below.
    io("pos", message.pos);
}

/// The commands that name a slot and a building kind.
template <class Io, class Message>
requires std::same_as<Message, BuildBuilding> || std::same_as<Message, ChangeBuilding>
void describe(Io& io, Message& message) {
    // With pos 3 and bid 7 the message holds "bid":7 and "pos":3 beside its _method. The JSON
    // library sorts the keys of an object and Reader looks fields up by name, so the order of
    // these calls does not show on the wire.
    io("pos", message.pos);
    io("bid", message.bid);
}

/// The item speed-ups, which name a slot and the item.
template <class Io, class Message>
requires std::same_as<Message, AccelerateBuildingByProps> || std::same_as<Message, AccelerateTrainingByProps> ||
    std::same_as<Message, AccelerateHealByProps>
void describe(Io& io, Message& message) {
    io("pos", message.pos);
    // The command carries no count of items; num appears only in answers.
    io("gid", message.gid);
}

// All three ways of training send the same fields, so only the method name that encode adds as
// _method tells them apart on the wire.
template <class Io, class Message>
requires std::same_as<Message, TrainTroops> || std::same_as<Message, TrainTroopsWithGold> ||
    std::same_as<Message, TrainTroopsImmediately>
void describe(Io& io, Message& message) {
    io("pos", message.pos);
    io("aid", message.aid);
    io("num", message.num);
}

// No slot is sent here: army alone says what to heal, unlike the commands that speed healing up,
// which carry pos.
template <class Io, class Message>
requires std::same_as<Message, HealTroops> || std::same_as<Message, HealTroopsWithGold> ||
    std::same_as<Message, HealTroopsImmediately>
void describe(Io& io, Message& message) {
    io("army", message.army);
}

template <class Io>
void describe(Io& io, GainTroops::Answer& answer) {
    io("army", answer.army);
    io("building", answer.building);
}

template <class Io>
void describe(Io& io, GetWounded::Answer& answer) {
    // readBody starts from a value-initialised body, so an answer without wounded decodes to those
    // defaults instead of failing.
    io.fallback("wounded", answer.wounded);
}

template <class Io>
void describe(Io& io, CompleteHeal::Answer& answer) {
    // Each of the three may be absent independently of the others, so an answer with none of them
    // is still valid. A field that is present but of the wrong type throws DecodeError.
    io.fallback("wounded", answer.wounded);
    io.fallback("army", answer.army);
    io.fallback("buildings", answer.buildings);
}

template <class Io>
void describe(Io& io, AccelerateHealByGold::Answer& answer) {
    // There is no field beside the totals, so the whole message object is read as that record.
    io.alongside(answer.totals);
}

template <class Io>
void describe(Io& io, AccelerateHealByProps::Answer& answer) {
    // Only buildings may be missing freely; gid and num go through the call operator, which
    // refuses an absent field unless its type is optional.
    io.fallback("buildings", answer.buildings);
    io("gid", answer.gid);
    io("num", answer.num);
}

template <class Io>
void describe(Io& io, GainWater::Answer& answer) {
    io("water", answer.water);
    io("building", answer.building);
}

// Each command is listed together with its Answer, because the client encodes the one and the
// server the other. A body type without fields needs no describe: writeValue makes an empty object
// for it, to which encode adds the method name.
template struct Wire<BuildBuilding>;
template struct Wire<BuildBuilding::Answer>;
template struct Wire<UpgradeBuilding>;
template struct Wire<UpgradeBuilding::Answer>;
template struct Wire<UpgradeBuildingWithGold>;
template struct Wire<UpgradeBuildingWithGold::Answer>;
template struct Wire<UpgradeBuildingImmediately>;
template struct Wire<UpgradeBuildingImmediately::Answer>;
template struct Wire<CompleteUpgrade>;
template struct Wire<CompleteUpgrade::Answer>;
template struct Wire<AccelerateBuildingByGold>;
template struct Wire<AccelerateBuildingByGold::Answer>;
template struct Wire<AccelerateBuildingByProps>;
template struct Wire<AccelerateBuildingByProps::Answer>;
template struct Wire<ChangeBuilding>;
template struct Wire<ChangeBuilding::Answer>;
template struct Wire<TrainTroops>;
template struct Wire<TrainTroops::Answer>;
template struct Wire<TrainTroopsWithGold>;
template struct Wire<TrainTroopsWithGold::Answer>;
template struct Wire<TrainTroopsImmediately>;
template struct Wire<TrainTroopsImmediately::Answer>;
template struct Wire<AccelerateTrainingByGold>;
template struct Wire<AccelerateTrainingByGold::Answer>;
template struct Wire<AccelerateTrainingByProps>;
template struct Wire<AccelerateTrainingByProps::Answer>;
template struct Wire<GainTroops>;
template struct Wire<GainTroops::Answer>;
template struct Wire<GetWounded>;
template struct Wire<GetWounded::Answer>;
template struct Wire<HealTroops>;
template struct Wire<HealTroops::Answer>;
template struct Wire<HealTroopsWithGold>;
template struct Wire<HealTroopsWithGold::Answer>;
template struct Wire<HealTroopsImmediately>;
template struct Wire<HealTroopsImmediately::Answer>;
template struct Wire<CompleteHeal>;
template struct Wire<CompleteHeal::Answer>;
template struct Wire<AccelerateHealByGold>;
template struct Wire<AccelerateHealByGold::Answer>;
template struct Wire<AccelerateHealByProps>;
template struct Wire<AccelerateHealByProps::Answer>;
template struct Wire<GainWater>;
template struct Wire<GainWater::Answer>;

namespace wire {

// One call fills the table for one side. A command left out here could still be encoded, but this
// function would give the receiving side no decoder for it.
void addCastleMessages(MessageTable& table, MessageTable::Side side) {
    addCommand<BuildBuilding>(table, side);
    addCommand<UpgradeBuilding>(table, side);
    addCommand<UpgradeBuildingWithGold>(table, side);
    addCommand<UpgradeBuildingImmediately>(table, side);
    addCommand<CompleteUpgrade>(table, side);
    addCommand<AccelerateBuildingByGold>(table, side);
    addCommand<AccelerateBuildingByProps>(table, side);
    addCommand<ChangeBuilding>(table, side);
    addCommand<TrainTroops>(table, side);
    addCommand<TrainTroopsWithGold>(table, side);
    addCommand<TrainTroopsImmediately>(table, side);
    addCommand<AccelerateTrainingByGold>(table, side);
    addCommand<AccelerateTrainingByProps>(table, side);
    addCommand<GainTroops>(table, side);
    addCommand<GetWounded>(table, side);
    addCommand<HealTroops>(table, side);
    addCommand<HealTroopsWithGold>(table, side);
    addCommand<HealTroopsImmediately>(table, side);
    addCommand<CompleteHeal>(table, side);
    addCommand<AccelerateHealByGold>(table, side);
    addCommand<AccelerateHealByProps>(table, side);
    addCommand<GainWater>(table, side);
}

} // namespace wire
} // namespace vz
