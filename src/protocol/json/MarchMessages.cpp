#include "protocol/MarchMessages.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

namespace vz {

template <class Io>
void describe(Io& io, GetAllMarches::Answer& answer) {
    io.fallback("marches", answer.marches);
    io.fallback("camps", answer.camps);
    io.fallback("merchant_marches", answer.merchant_marches);
}

template <class Io>
void describe(Io& io, MarchUpdated& push) {
    if constexpr (Io::reading) {
        const Json* march = io.find("march");
        if (!march) wire::fail({&io.path(), "march"}, "missing");
        const wire::Path at{&io.path(), "march"};
        const auto type = march->is_object() ? march->find("type") : march->end();
        const bool merchant = type != march->end() && *type == MerchantMarch::TYPE;
        if (merchant) {
            wire::readValue(*march, push.march.template emplace<MerchantMarch>(), at, io.log());
        } else if (march->is_object() && march->contains("oid")) {
            wire::readValue(*march, push.march.template emplace<CampRecord>(), at, io.log());
        } else {
            wire::readValue(*march, push.march.template emplace<MarchRecord>(), at, io.log());
        }
    } else {
        Json& march = io.object()["march"];
        std::visit([&march](const auto& record) { wire::writeValue(march, record); }, push.march);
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
    io("x", message.x);
    io("y", message.y);
    io("army", message.army);
}

template <class Io>
void describe(Io& io, AttackMonster& message) {
    io("x", message.x);
    io("y", message.y);
    io("army", message.army);
}

template <class Io>
void describe(Io& io, AttackMonster::Answer& answer) {
    io("energy", answer.energy);
    io("energy_time", answer.energy_time);
}

template <class Io>
void describe(Io& io, GetMarchArmy& message) {
    io("id", message.id);
}

template <class Io>
void describe(Io& io, GetMarchArmy::Answer& answer) {
    io("army", answer.army);
}

template <class Io>
void describe(Io& io, CampBack& message) {
    io("x", message.x);
    io("y", message.y);
}

template <class Io>
void describe(Io& io, GatherBack& message) {
    io("id", message.id);
}

template <class Io>
void describe(Io& io, MerchantGo& message) {
    io("x", message.x);
    io("y", message.y);
}

template <class Io>
void describe(Io& io, MerchantGo::Answer& answer) {
    io("water", answer.water);
    io("energy", answer.energy);
    io("energy_time", answer.energy_time);
    io("x", answer.x);
    io("y", answer.y);
}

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
template struct Wire<MerchantGo>;
template struct Wire<MerchantGo::Answer>;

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
    addCommand<MerchantGo>(table, side);
}

} // namespace wire
} // namespace vz
