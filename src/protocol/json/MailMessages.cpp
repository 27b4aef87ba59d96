/*
 * Gives the JSON form of the mail messages, with one list of keys per type that serves both
 * directions. Each describe overload hands an Io the keys and the members they belong to; the Io
 * passed in decides whether they are read or written, so the two directions cannot drift apart.
 * The explicit instantiations build Wire for the messages and answers, and addMailMessages enters
 * the messages in the table of one side.
 */
#include "protocol/MailMessages.h"
#include "protocol/json/MailFields.h"
#include "protocol/json/MessageAreas.h"

#include <concepts>

namespace vz {

template <class Io>
void describe(Io& io, GetUnreadMail::Answer& answer) {
    // An answer may come without this key, which is why it goes through fallback.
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

/// The mail commands and answers that name a mail.
template <class Io, class Message>
requires std::same_as<Message, GetMailDetail> || std::same_as<Message, MarkMailRead> ||
    std::same_as<Message, DeleteMail> || std::same_as<Message, DeleteMail::Answer> ||
    std::same_as<Message, ClaimMailReward> || std::same_as<Message, AcceptAllianceInvite> ||
    std::same_as<Message, RejectAllianceInvite> || std::same_as<Message, RejectAllianceInvite::Answer>
void describe(Io& io, Message& message) {
    io("id", message.id);
}

// Both messages act on a type instead of a single id. Without the constraint this template would
// accept every Message type that has no closer overload, so a new message has to be listed by
// name.
template <class Io, class Message>
requires std::same_as<Message, MarkFolderRead> || std::same_as<Message, DeleteFolder>
void describe(Io& io, Message& message) {
    io("type", message.type);
}

template <class Io>
void describe(Io& io, GetMailDetail::Answer& answer) {
    io("mail", answer.mail);
}

template <class Io>
void describe(Io& io, ClaimMailReward::Answer& answer) {
    io.fallback("reward", answer.reward);
}

template <class Io>
void describe(Io& io, AcceptAllianceInvite::Answer& answer) {
    // The aid comes on top of the id here; the answer to a rejection carries the id alone, through
    // the constrained overload above.
    io("aid", answer.aid);
    io("id", answer.id);
}

// Ten commands give two lines each, message and answer, and the one push gives one, 21 in all. A
// new message needs its lines here besides its entry in addMailMessages.
template struct Wire<GetUnreadMail>;
template struct Wire<GetUnreadMail::Answer>;
template struct Wire<GetMailsByType>;
template struct Wire<GetMailsByType::Answer>;
template struct Wire<GetMailDetail>;
template struct Wire<GetMailDetail::Answer>;
template struct Wire<MarkMailRead>;
template struct Wire<MarkMailRead::Answer>;
template struct Wire<MarkFolderRead>;
template struct Wire<MarkFolderRead::Answer>;
template struct Wire<DeleteMail>;
template struct Wire<DeleteMail::Answer>;
template struct Wire<DeleteFolder>;
template struct Wire<DeleteFolder::Answer>;
template struct Wire<ClaimMailReward>;
template struct Wire<ClaimMailReward::Answer>;
template struct Wire<AcceptAllianceInvite>;
template struct Wire<AcceptAllianceInvite::Answer>;
template struct Wire<RejectAllianceInvite>;
template struct Wire<RejectAllianceInvite::Answer>;
template struct Wire<MailArrived>;

namespace wire {

void addMailMessages(MessageTable& table, MessageTable::Side side) {
    addPush<MailArrived>(table, side);
    addCommand<GetUnreadMail>(table, side);
    addCommand<GetMailsByType>(table, side);
    addCommand<GetMailDetail>(table, side);
    addCommand<MarkMailRead>(table, side);
    addCommand<MarkFolderRead>(table, side);
    addCommand<DeleteMail>(table, side);
    addCommand<DeleteFolder>(table, side);
    addCommand<ClaimMailReward>(table, side);
    addCommand<AcceptAllianceInvite>(table, side);
    addCommand<RejectAllianceInvite>(table, side);
}

} // namespace wire
} // namespace vz
