#include "protocol/SocialMessages.h"
#include "protocol/ChatMessages.h"
#include "protocol/json/MailFields.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {

template <class Io, class Push>
requires std::same_as<Push, WorldChat> || std::same_as<Push, AllianceChat>
void describe(Io& io, Push& push) {
    io.alongside(push.chat);
}

template <class Io>
void describe(Io& io, SendWorldChat& message) {
    io("announce", message.announce);
    io.embedded("content", message.content, true);
}

template <class Io>
void describe(Io& io, SendAllianceChat& message) {
    io.embedded("content", message.content, true);
}

template <class Io, class Answer>
requires std::same_as<Answer, GetWorldChats::Answer> || std::same_as<Answer, GetAllianceChats::Answer>
void describe(Io& io, Answer& answer) {
    io.fallback("chats", answer.chats);
}

/// A last line whose text does not decode is logged and shown as none.
template <class Io>
void describe(Io& io, GetWorldLastChat::Answer& answer) {
    if constexpr (Io::reading) {
        try {
            io("chat", answer.chat);
        } catch (const wire::DecodeError& error) {
            io.log().warn("{}; left out", error.what());
            answer.chat.reset();
        }
    } else {
        io("chat", answer.chat);
    }
}

template <class Io>
void describe(Io& io, UserLevelUp::Level& level) {
    io("lv", level.lv);
    io("exp", level.exp);
}

template <class Io>
void describe(Io& io, UserLevelUp& push) {
    io("user", push.user);
    io("cage", push.cage);
}

template <class Io>
void describe(Io& io, AddResource& push) {
    io.fallback("resource", push.resource);
}

template <class Io>
void describe(Io& io, GetUserInfo& message) {
    io("uid", message.uid);
}

template <class Io>
void describe(Io& io, GetUserInfo::Answer& lord) {
    io("nick", lord.nick);
    io("lv", lord.lv);
    io.fallback("power", lord.power);
    io.fallback("head", lord.head);
    io.fallback("flag", lord.flag);
}

template <class Io>
void describe(Io& io, GetSomeAlliances::Answer& answer) {
    io.fallback("alliances", answer.alliances);
}

template <class Io, class Push>
requires std::same_as<Push, BePromoted> || std::same_as<Push, BeDemoted>
void describe(Io& io, Push& push) {
    io("alv", push.alv);
}

template <class Io>
void describe(Io& io, GetUnreadMail::Answer& answer) {
    io.fallback("mails", answer.mails);
}

template <class Io>
void describe(Io& io, UnreadCount& count) {
    io("type", count.type);
    io("num", count.num);
}

template <class Io>
void describe(Io& io, MailArrived& push) {
    io("mail", push.mail);
}

template <class Io>
void describe(Io& io, GetMailsByType& message) {
    io("type", message.type);
    io("id", message.id);
}

template <class Io>
void describe(Io& io, GetMailsByType::Answer& answer) {
    io.fallback("mails", answer.mails);
}

template <class Io, class Message>
requires std::same_as<Message, GetMailDetail> || std::same_as<Message, MarkMailRead> ||
    std::same_as<Message, DeleteMail> || std::same_as<Message, DeleteMail::Answer>
void describe(Io& io, Message& message) {
    io("id", message.id);
}

template <class Io>
void describe(Io& io, GetMailDetail::Answer& answer) {
    io("mail", answer.mail);
}

template <class Io, class Answer>
requires std::same_as<Answer, GetTasks::Answer> || std::same_as<Answer, TasksUpdated>
void describe(Io& io, Answer& answer) {
    io("task", answer.task);
}

template <class Io>
void describe(Io& io, GetTaskReward& message) {
    io("index", message.index);
}

template <class Io>
void describe(Io& io, GetTaskReward::Answer& answer) {
    io("exp", answer.exp);
    io("lv", answer.lv);
    io.fallback("task", answer.task);
}

template struct Wire<GetWorldChats>;
template struct Wire<GetWorldChats::Answer>;
template struct Wire<GetAllianceChats>;
template struct Wire<GetAllianceChats::Answer>;
template struct Wire<GetWorldLastChat>;
template struct Wire<GetWorldLastChat::Answer>;
template struct Wire<GetUserInfo>;
template struct Wire<GetUserInfo::Answer>;
template struct Wire<GetSomeAlliances>;
template struct Wire<GetSomeAlliances::Answer>;
template struct Wire<GetUnreadMail>;
template struct Wire<GetUnreadMail::Answer>;
template struct Wire<GetMailsByType>;
template struct Wire<GetMailsByType::Answer>;
template struct Wire<GetMailDetail>;
template struct Wire<GetMailDetail::Answer>;
template struct Wire<MarkMailRead>;
template struct Wire<MarkMailRead::Answer>;
template struct Wire<DeleteMail>;
template struct Wire<DeleteMail::Answer>;
template struct Wire<GetTasks>;
template struct Wire<GetTasks::Answer>;
template struct Wire<GetTaskReward>;
template struct Wire<GetTaskReward::Answer>;
template struct Wire<WorldChat>;
template struct Wire<AllianceChat>;
template struct Wire<UserLevelUp>;
template struct Wire<AddResource>;
template struct Wire<BePromoted>;
template struct Wire<BeDemoted>;
template struct Wire<BeKicked>;
template struct Wire<MailArrived>;
template struct Wire<TasksUpdated>;
template struct Wire<SendWorldChat>;
template struct Wire<SendAllianceChat>;

namespace wire {

void addSocialMessages(MessageTable& table, MessageTable::Side side) {
    // A line said comes back as a line in its channel, so the client hears one message under each method.
    if (side == MessageTable::Side::server) {
        addCommand<SendWorldChat>(table, side);
        addCommand<SendAllianceChat>(table, side);
    }
    addPush<WorldChat>(table, side);
    addPush<AllianceChat>(table, side);
    addPush<UserLevelUp>(table, side);
    addPush<AddResource>(table, side);
    addPush<BePromoted>(table, side);
    addPush<BeDemoted>(table, side);
    addPush<BeKicked>(table, side);
    addPush<MailArrived>(table, side);
    addPush<TasksUpdated>(table, side);
    addCommand<GetWorldChats>(table, side);
    addCommand<GetAllianceChats>(table, side);
    addCommand<GetWorldLastChat>(table, side);
    addCommand<GetUserInfo>(table, side);
    addCommand<GetSomeAlliances>(table, side);
    addCommand<GetUnreadMail>(table, side);
    addCommand<GetMailsByType>(table, side);
    addCommand<GetMailDetail>(table, side);
    addCommand<MarkMailRead>(table, side);
    addCommand<DeleteMail>(table, side);
    addCommand<GetTasks>(table, side);
    addCommand<GetTaskReward>(table, side);
}

} // namespace wire
} // namespace vz
