/*
 * Gives the JSON form of the march, camp and scouting messages for reading and writing alike. Most
 * types are a plain list of keys handed to an Io, with the tile added by describeTile.
 * MarchUpdated is the exception: its march member is a variant, so the reading branch picks the
 * alternative from the JSON and the writing branch leaves enough in the JSON to pick it again. The
 * instantiations then build Wire for the types, and addMarchMessages enters them in the table.
 */
#include "protocol/MarchMessages.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {

template <class Io>
void describe(Io& io, GetAllMarches::Answer& answer) {
    // Each of the three lists may be missing on its own, so an answer with camps alone is still
    // read.
    io.fallback("marches", answer.marches);
    io.fallback("camps", answer.camps);
    io.fallback("merchant_marches", answer.merchant_marches);
}

// Reading tests the merchant type first, then the key oid, and takes what is left as a
// MarchRecord. The order matters: a merchant march is recognised by its type even if it also has
// an oid. A new alternative needs a mark that these tests can see, and the writing branch has to
// produce it.
template <class Io>
void describe(Io& io, MarchUpdated& push) {
    if constexpr (Io::reading) {
        const Json* march = io.find("march");
        // The lines below dereference march, so they rely on wire::fail throwing instead of
        // returning.
        if (!march) wire::fail({&io.path(), "march"}, "missing");
        // The path node points at the path of the enclosing message, so an error inside the record
        // can be placed under march.
        const wire::Path at{&io.path(), "march"};
        // A value that is no object gives end() here. For example, a march of 5 is neither
        // merchant nor camp and goes to the MarchRecord branch, where readValue meets the wrong
        // shape.
        const auto type = march->is_object() ? march->find("type") : march->end();
        // An ordinary march has a type too, so the value decides, not the presence of the key. The
        // test against end() must come first, as it guards the dereference.
        const bool merchant = type != march->end() && *type == MerchantMarch::TYPE;
        if (merchant) {
            wire::readValue(*march, push.march.template emplace<MerchantMarch>(), at, io.log());
        } else if (march->is_object() && march->contains("oid")) {
            // MarchRecord describes no oid, so the key is enough to tell a camp from a march.
            wire::readValue(*march, push.march.template emplace<CampRecord>(), at, io.log());
        } else {
            wire::readValue(*march, push.march.template emplace<MarchRecord>(), at, io.log());
        }
    } else {
        Json& march = io.object()["march"];
        std::visit([&march](const auto& record) { wire::writeValue(march, record); }, push.march);
        // The description of MerchantMarch has no type, so the mark is added by hand; without it
        // the reader would take the voyage for a MarchRecord. It is set after the visit, once the
        // record has been written into march.
        if (std::holds_alternative<MerchantMarch>(push.march)) march["type"] = MerchantMarch::TYPE;
    }
}

template <class Io>
void describe(Io& io, ArmyBack& push) {
    io("army", push.army);
}

template <class Io>
void describe(Io& io, GoMarch& message) {
    io("type", message.type);
    // The tile is not nested: x and y stand in the message itself, beside type and army.
    describeTile(io, message);
    io("army", message.army);
}

template <class Io>
void describe(Io& io, AttackMonster& message) {
    describeTile(io, message);
    io("army", message.army);
}

template <class Io>
void describe(Io& io, AttackMonster::Answer& answer) {
    io("energy", answer.energy);
    io("energy_time", answer.energy_time);
}

template <class Io>
void describe(Io& io, CampBack& message) {
    describeTile(io, message);
}

template <class Io>
void describe(Io& io, QuickenMarchByProps& message) {
    io("id", message.id);
    io("gid", message.gid);
}

template <class Io>
void describe(Io& io, QuickenMarchByProps::Answer& answer) {
    io("march", answer.march);
    io("gid", answer.gid);
    io("num", answer.num);
}

template <class Io>
void describe(Io& io, QuickenMarchByGold& message) {
    // The gid is sent here as well, though the answer reports gold where the one for props reports
    // gid and num.
    io("id", message.id);
    io("gid", message.gid);
}

template <class Io>
void describe(Io& io, QuickenMarchByGold::Answer& answer) {
    io("march", answer.march);
    io("gold", answer.gold);
}

/// The commands that name a march, or a player for the scouting sheet.
template <class Io, class Message>
requires std::same_as<Message, RecallMarchByProps> || std::same_as<Message, RecallMarchByGold> ||
    std::same_as<Message, GetResourceArmy> || std::same_as<Message, GetMarchArmy> || std::same_as<Message, GatherBack>
void describe(Io& io, Message& message) {
    // GetScoutInfo and ScoutTarget are not in this list because they are keyed by uid and by tile,
    // not by id.
    io("id", message.id);
}

template <class Io>
void describe(Io& io, RecallMarchByProps::Answer& answer) {
    io("gid", answer.gid);
    io("num", answer.num);
}

template <class Io>
void describe(Io& io, RecallMarchByGold::Answer& answer) {
    io("gold", answer.gold);
}

template <class Io>
void describe(Io& io, GetScoutInfo& message) {
    io("uid", message.uid);
}

template <class Io>
void describe(Io& io, GetScoutInfo::Answer& answer) {
    io.fallback("nick", answer.nick);
}

template <class Io>
void describe(Io& io, ScoutTarget& message) {
    describeTile(io, message);
    io("type", message.type);
}

template <class Io, class Answer>
requires std::same_as<Answer, GetResourceArmy::Answer> || std::same_as<Answer, GetMarchArmy::Answer>
void describe(Io& io, Answer& answer) {
    io.fallback("army", answer.army);
}

// Thirteen commands with their answers and two pushes make 28 lines.
template struct Wire<GetAllMarches>;
template struct Wire<GetAllMarches::Answer>;
template struct Wire<MarchUpdated>;
template struct Wire<ArmyBack>;
template struct Wire<GoMarch>;
template struct Wire<GoMarch::Answer>;
template struct Wire<AttackMonster>;
template struct Wire<AttackMonster::Answer>;
template struct Wire<GetMarchArmy>;
template struct Wire<GetMarchArmy::Answer>;
template struct Wire<CampBack>;
template struct Wire<CampBack::Answer>;
template struct Wire<GatherBack>;
template struct Wire<GatherBack::Answer>;
template struct Wire<QuickenMarchByProps>;
template struct Wire<QuickenMarchByProps::Answer>;
template struct Wire<QuickenMarchByGold>;
template struct Wire<QuickenMarchByGold::Answer>;
template struct Wire<RecallMarchByProps>;
template struct Wire<RecallMarchByProps::Answer>;
template struct Wire<RecallMarchByGold>;
template struct Wire<RecallMarchByGold::Answer>;
template struct Wire<GetScoutInfo>;
template struct Wire<GetScoutInfo::Answer>;
template struct Wire<ScoutTarget>;
template struct Wire<ScoutTarget::Answer>;
template struct Wire<GetResourceArmy>;
template struct Wire<GetResourceArmy::Answer>;

namespace wire {

void addMarchMessages(MessageTable& table, MessageTable::Side side) {
    addCommand<GetAllMarches>(table, side);
    addPush<MarchUpdated>(table, side);
    addPush<ArmyBack>(table, side);
    addCommand<GoMarch>(table, side);
    addCommand<AttackMonster>(table, side);
    addCommand<GetMarchArmy>(table, side);
    addCommand<CampBack>(table, side);
    addCommand<GatherBack>(table, side);
    addCommand<QuickenMarchByProps>(table, side);
    addCommand<QuickenMarchByGold>(table, side);
    addCommand<RecallMarchByProps>(table, side);
    addCommand<RecallMarchByGold>(table, side);
    addCommand<GetScoutInfo>(table, side);
    addCommand<ScoutTarget>(table, side);
    addCommand<GetResourceArmy>(table, side);
}

} // namespace wire
} // namespace vz
