/*
 * Gives the JSON form of the chat and alliance messages, for reading and writing alike. Chat lines
 * use the shared records, laid directly into a push or nested under a key in a command, while the
 * alliance messages are mostly short key lists grouped by what they name: an alliance or a player.
 * Reading the last world chat line is the one place that catches a decoding error itself.
 * addSocialMessages enters the messages in the table, and here the side changes which ones are
 * entered.
 */
#include "protocol/AllianceMessages.h"
#include "protocol/ChatMessages.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {

// The chat gets no key of its own, so its keys stand directly in the push. Both channels have the
// same shape, and the method alone tells them apart.
template <class Io, class Push>
requires std::same_as<Push, WorldChat> || std::same_as<Push, AllianceChat>
void describe(Io& io, Push& push) {
    io.alongside(push.chat);
}

template <class Io>
void describe(Io& io, SendWorldChat& message) {
    io("announce", message.announce);
    // The text is nested with the same helper and the same flag as in ChatMessage, so a line said
    // and a line heard have one form.
    io.embedded("content", message.content, true);
}

template <class Io>
void describe(Io& io, SendAllianceChat& message) {
    io.embedded("content", message.content, true);
}

template <class Io, class Answer>
requires std::same_as<Answer, GetWorldChats::Answer> || std::same_as<Answer, GetAllianceChats::Answer>
void describe(Io& io, Answer& answer) {
    // An answer without chats is accepted for either channel.
    io.fallback("chats", answer.chats);
}

/// A last line whose text does not decode is logged and shown as none.
template <class Io>
void describe(Io& io, GetWorldLastChat::Answer& answer) {
    // Only reading can meet a line that does not decode, so the writing branch has no handler and
    // an exception there goes on to the caller.
    if constexpr (Io::reading) {
        try {
            // Without the handler the error would reach MessageTable::decode, which would leave
            // the whole answer without a body because of one line of chat.
            io("chat", answer.chat);
        } catch (const wire::DecodeError& error) {
            io.log().warn("{}; left out", error.what());
            // Reading may have stopped halfway through the line, so the member is emptied instead
            // of keeping a part of it.
            answer.chat.reset();
        }
    } else {
        io("chat", answer.chat);
    }
}

template <class Io>
void describe(Io& io, AllianceMember& member) {
    // A member needs uid and alv; the nick, power and head may be missing.
    io("uid", member.uid);
    io.fallback("nick", member.nick);
    io.fallback("power", member.power);
    io.fallback("head", member.head);
    io("alv", member.alv);
}

template <class Io>
void describe(Io& io, InviteCandidate& candidate) {
    // The keys are those of a member except alv, which is left out for a candidate.
    io("uid", candidate.uid);
    io.fallback("nick", candidate.nick);
    io.fallback("power", candidate.power);
    io.fallback("head", candidate.head);
}

template <class Io>
void describe(Io& io, MemberRank& rank) {
    // This is the short form of a member, with just the uid and the alv.
    io("uid", rank.uid);
    io("alv", rank.alv);
}

template <class Io>
void describe(Io& io, GetAllianceCoordinates::Castle& castle) {
    io("uid", castle.uid);
    io("x", castle.x);
    io("y", castle.y);
}

/// The alliance commands that name an alliance.
template <class Io, class Message>
requires std::same_as<Message, GetAlliance> || std::same_as<Message, GetAllianceMembers> ||
    std::same_as<Message, ApplyToAlliance>
void describe(Io& io, Message& message) {
    // LeaveAlliance and DismissAlliance are not listed with these, so they send no aid from here.
    io("aid", message.aid);
}

/// The commands that name a player.
template <class Io, class Message>
requires std::same_as<Message, PromoteMember> || std::same_as<Message, DemoteMember> ||
    std::same_as<Message, KickMember> || std::same_as<Message, AssignLeader> || std::same_as<Message, InviteToAlliance>
void describe(Io& io, Message& message) {
    io("uid", message.uid);
}

template <class Io>
void describe(Io& io, GetSomeAlliances::Answer& answer) {
    io.fallback("alliances", answer.alliances);
}

template <class Io>
void describe(Io& io, GetAlliance::Answer& answer) {
    io("alliance", answer.alliance);
}

template <class Io>
void describe(Io& io, GetAllianceMembers::Answer& answer) {
    // The list is under user, in the singular, while the answers with players below use users. The
    // keys must stay as they are on the wire.
    io.fallback("user", answer.user);
}

template <class Io>
void describe(Io& io, ApplyToAlliance::Answer& answer) {
    // An answer can come without added and without alliance_members. The latter is the same key
    // under which LoginAnswer carries the members.
    io.fallback("added", answer.added);
    io("alliance", answer.alliance);
    io.fallback("alliance_members", answer.alliance_members);
}

template <class Io>
void describe(Io& io, CheckAllianceName& message) {
    io("name", message.name);
}

template <class Io>
void describe(Io& io, CheckAllianceName::Answer& answer) {
    // The flag may be missing from the answer, so it is read with fallback.
    io.fallback("available", answer.available);
}

template <class Io>
void describe(Io& io, CreateAlliance& message) {
    io("name", message.name);
    // An alliance can be created without a notice; the name uses the plain call.
    io.fallback("notice", message.notice);
}

template <class Io>
void describe(Io& io, CreateAlliance::Answer& answer) {
    io("alliance", answer.alliance);
    io("gold", answer.gold);
}

template <class Io>
void describe(Io& io, SetAllianceFlag& message) {
    io("flag", message.flag);
}

template <class Io>
void describe(Io& io, SetAllianceFlag::Answer& answer) {
    io("gold", answer.gold);
    // The flag comes back with the gold, so the receiver can apply both from the answer without
    // keeping its own command.
    io("flag", answer.flag);
}

template <class Io>
void describe(Io& io, AssignLeader::Answer& answer) {
    io("users", answer.users);
}

template <class Io>
void describe(Io& io, GetPlayersWithoutAlliance::Answer& answer) {
    io.fallback("users", answer.users);
}

template <class Io>
void describe(Io& io, GetAllianceCoordinates::Answer& answer) {
    // Each castle in this list has its uid, x and y, and the list itself may be missing.
    io.fallback("coordinates", answer.coordinates);
}

// Promotion and demotion carry the alv alone. The push names no player, and its method tells which
// way the change went.
template <class Io, class Push>
requires std::same_as<Push, BePromoted> || std::same_as<Push, BeDemoted>
void describe(Io& io, Push& push) {
    io("alv", push.alv);
}

// Nineteen commands with their answers, five pushes and the two commands that say a line make 45
// lines. SendWorldChat and SendAllianceChat have no line for an answer, as what was said returns
// through WorldChat or AllianceChat.
template struct Wire<GetWorldChats>;
template struct Wire<GetWorldChats::Answer>;
template struct Wire<GetAllianceChats>;
template struct Wire<GetAllianceChats::Answer>;
template struct Wire<GetWorldLastChat>;
template struct Wire<GetWorldLastChat::Answer>;
template struct Wire<GetSomeAlliances>;
template struct Wire<GetSomeAlliances::Answer>;
template struct Wire<GetAlliance>;
template struct Wire<GetAlliance::Answer>;
template struct Wire<GetAllianceMembers>;
template struct Wire<GetAllianceMembers::Answer>;
template struct Wire<ApplyToAlliance>;
template struct Wire<ApplyToAlliance::Answer>;
template struct Wire<CheckAllianceName>;
template struct Wire<CheckAllianceName::Answer>;
template struct Wire<CreateAlliance>;
template struct Wire<CreateAlliance::Answer>;
template struct Wire<SetAllianceFlag>;
template struct Wire<SetAllianceFlag::Answer>;
template struct Wire<LeaveAlliance>;
template struct Wire<LeaveAlliance::Answer>;
template struct Wire<DismissAlliance>;
template struct Wire<DismissAlliance::Answer>;
template struct Wire<PromoteMember>;
template struct Wire<PromoteMember::Answer>;
template struct Wire<DemoteMember>;
template struct Wire<DemoteMember::Answer>;
template struct Wire<KickMember>;
template struct Wire<KickMember::Answer>;
template struct Wire<AssignLeader>;
template struct Wire<AssignLeader::Answer>;
template struct Wire<GetPlayersWithoutAlliance>;
template struct Wire<GetPlayersWithoutAlliance::Answer>;
template struct Wire<InviteToAlliance>;
template struct Wire<InviteToAlliance::Answer>;
template struct Wire<GetAllianceCoordinates>;
template struct Wire<GetAllianceCoordinates::Answer>;
template struct Wire<WorldChat>;
template struct Wire<AllianceChat>;
template struct Wire<BePromoted>;
template struct Wire<BeDemoted>;
template struct Wire<BeKicked>;
template struct Wire<SendWorldChat>;
template struct Wire<SendAllianceChat>;

namespace wire {

void addSocialMessages(MessageTable& table, MessageTable::Side side) {
    // A line said comes back as a line in its channel, so the client hears one message under each method.
    if (side == MessageTable::Side::server) {
        // A table holds one entry per method, and MessageTable::add throws on a second. A command
        // and a push under one method can therefore not both be entered for the same side, so keep
        // these two inside the condition.
        addCommand<SendWorldChat>(table, side);
        addCommand<SendAllianceChat>(table, side);
    }
    // From here on the entries are requested for both sides, and the side is passed on with each.
    addPush<WorldChat>(table, side);
    addPush<AllianceChat>(table, side);
    addPush<BePromoted>(table, side);
    addPush<BeDemoted>(table, side);
    addPush<BeKicked>(table, side);
    addCommand<GetWorldChats>(table, side);
    addCommand<GetAllianceChats>(table, side);
    addCommand<GetWorldLastChat>(table, side);
    addCommand<GetSomeAlliances>(table, side);
    addCommand<GetAlliance>(table, side);
    addCommand<GetAllianceMembers>(table, side);
    addCommand<ApplyToAlliance>(table, side);
    addCommand<CheckAllianceName>(table, side);
    addCommand<CreateAlliance>(table, side);
    addCommand<SetAllianceFlag>(table, side);
    addCommand<LeaveAlliance>(table, side);
    addCommand<DismissAlliance>(table, side);
    addCommand<PromoteMember>(table, side);
    addCommand<DemoteMember>(table, side);
    addCommand<KickMember>(table, side);
    addCommand<AssignLeader>(table, side);
    addCommand<GetPlayersWithoutAlliance>(table, side);
    addCommand<InviteToAlliance>(table, side);
    addCommand<GetAllianceCoordinates>(table, side);
}

} // namespace wire
} // namespace vz
