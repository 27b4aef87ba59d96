#pragma once

// The fields of mail. A mail's title and body are JSON texts inside it, whose fields depend on its kind; a text
// that does not decode leaves them empty with a log line, and the mail still counts.

#include "protocol/MailRecords.h"
#include "protocol/json/RecordFields.h"

namespace vz {

template <class Io>
void describe(Io& io, GoodsReward& reward) {
    if constexpr (Io::reading) {
        const Json* gid = io.find("gid");
        reward.gold = gid && *gid == "gold";
        if (!reward.gold) io.numeric("gid", reward.gid);
    } else if (reward.gold) {
        io("gid", std::string("gold"));
    } else {
        io("gid", reward.gid);
    }
    io("num", reward.num);
}

template <class Io>
void describe(Io& io, MailTitle& title) {
    io("lv", title.lv);
    io("x", title.x);
    io("y", title.y);
    io("first_kill", title.first_kill);
    io.fallback("reward", title.reward);
    io("power", title.power);
    io("total", title.total);
    io("wound", title.wound);
    io("rest", title.rest);
    io("kill", title.kill);
    io("lost", title.lost);
    io("aid", title.aid);
    io("nick", title.nick);
    // A portrait that is no number is drawn as the default one, and the rest of the title stands.
    io.tolerant("head", title.head);
    io("army", title.army);
    io("resource", title.resource);
    io.fallback("buff", title.buff);
    io.fallback("res", title.res);
    io.alongside(title.yield);
    io.textValues(title.texts);
}

template <class Io>
void describe(Io& io, SeenBuff& buff) {
    io("bid", buff.bid);
}

template <class Io>
void describe(Io& io, ReportLord& lord) {
    io("uid", lord.uid);
    io("aid", lord.aid);
    io.tolerant("head", lord.head);
    io("nick", lord.nick);
    io("lv", lord.lv);
    io("x", lord.x);
    io("y", lord.y);
}

template <class Io>
void describe(Io& io, MailContent& content) {
    io("attacker", content.attacker);
    io("defencer", content.defencer);
    io("resource", content.resource);
    io.alongside(content.lord);
    io.alongside(content.seen);
    io.textValues(content.texts);
}

template <class Io>
void describe(Io& io, MailDetail& detail) {
    io.embedded("content", detail.content, false, &detail.content.text);
    io.embedded("reward", detail.reward, false);
    io.fallback("army_scout", detail.army_scout);
    io.fallback("army_attacker", detail.army_attacker);
    io.fallback("army_defencer", detail.army_defencer);
}

template <class Io>
void describe(Io& io, MailRecord& mail) {
    io("id", mail.id);
    io("type", mail.type);
    io("sub_type", mail.sub_type);
    io.embedded("title", mail.title, false, &mail.title.text);
    io("time", mail.time);
    io.fallback("read_status", mail.read_status);
    io.fallback("reward_status", mail.reward_status);
    io.embedded("content", mail.content, false);
    io.fallback("army_attacker", mail.army_attacker);
    io.fallback("army_defencer", mail.army_defencer);
}

} // namespace vz
