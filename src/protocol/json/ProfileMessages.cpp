/*
 * Gives the JSON form of the messages about a player's profile, the rankings, the tasks and the
 * goods. Where a command and its answer, or several commands, share their keys, one constrained
 * template describes them together and if constexpr adds what only the answer has. Goods that
 * change a player's amounts report them through Totals, laid into the answer itself. The
 * instantiations build Wire for the types, and addProfileMessages enters three pushes and the
 * commands in the table.
 */
#include "protocol/ProfileMessages.h"
#include "protocol/json/MessageAreas.h"
#include "protocol/json/RecordFields.h"

#include <concepts>

namespace vz {

// One shape serves both the user and the cage of UserLevelUp, so a change here alters both halves
// of the push.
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
    // Only nick and lv use the plain call; a lord without power, head or flag on the wire is still
    // read.
    io.fallback("power", lord.power);
    io.fallback("head", lord.head);
    io.fallback("flag", lord.flag);
}

template <class Io, class Message>
requires std::same_as<Message, ChangeNickByGold> || std::same_as<Message, ChangeNickByGold::Answer>
void describe(Io& io, Message& message) {
    io("nick", message.nick);
    // The branch is discarded when Message is the command, so the command needs no gold member and
    // never sends one. The head and flag templates below work the same way.
    if constexpr (std::same_as<Message, ChangeNickByGold::Answer>) io("gold", message.gold);
}

template <class Io, class Message>
requires std::same_as<Message, ChangeHeadByGold> || std::same_as<Message, ChangeHeadByGold::Answer>
void describe(Io& io, Message& message) {
    io("head", message.head);
    if constexpr (std::same_as<Message, ChangeHeadByGold::Answer>) io("gold", message.gold);
}

template <class Io, class Message>
requires std::same_as<Message, ChangeFlag> || std::same_as<Message, ChangeFlag::Answer>
void describe(Io& io, Message& message) {
    io("flag", message.flag);
    if constexpr (std::same_as<Message, ChangeFlag::Answer>) io("gold", message.gold);
}

/// Alliance rows and lord rows share one record; each kind leaves the other's fields empty.
template <class Io>
void describe(Io& io, RankEntry& entry) {
    // Every key goes through fallback because no row has them all. For example, a row with name,
    // leader_nick and aid lacks nick and lv, and is still read.
    io.fallback("name", entry.name);
    io.fallback("leader_nick", entry.leader_nick);
    io.fallback("nick", entry.nick);
    io.fallback("lv", entry.lv);
    io.fallback("power", entry.power);
    io.fallback("aid", entry.aid);
    io.fallback("head", entry.head);
    io.fallback("flag", entry.flag);
}

template <class Io>
void describe(Io& io, Ranking& ranking) {
    io.fallback("rank_list", ranking.rank_list);
    // The player's own rank may be missing, separately from the list.
    io.fallback("my_rank", ranking.my_rank);
}

// The push and the answer have the same key, so a receiver gets the tasks in one shape whether it
// asked or not.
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
    // The answer may come without task; exp and lv are read with the plain call.
    io.fallback("task", answer.task);
}

// Three commands share gid and num, but their answers differ and have overloads of their own
// below. BuyAndUseGoods is left out because it sends no num.
template <class Io, class Message>
requires std::same_as<Message, UseGoods> || std::same_as<Message, BuyGoods> || std::same_as<Message, BuyGoodsByStone>
void describe(Io& io, Message& message) {
    io("gid", message.gid);
    io("num", message.num);
}

template <class Io>
void describe(Io& io, UseGoods::Answer& answer) {
    io("gid", answer.gid);
    io("num", answer.num);
    // The totals are given no key of their own, so food, gold, lv and the rest stand in the same
    // object as gid, num and buff. A key added to this answer must therefore not be one that
    // Totals already uses.
    io.alongside(answer.totals);
    io("buff", answer.buff);
}

template <class Io>
void describe(Io& io, BuyAndUseGoods& message) {
    io("gid", message.gid);
}

template <class Io>
void describe(Io& io, BuyAndUseGoods::Answer& answer) {
    // Unlike the answer to UseGoods, this one names neither gid nor num, so the receiver learns
    // only the totals and the buff.
    io.alongside(answer.totals);
    io("buff", answer.buff);
}

template <class Io>
void describe(Io& io, BuyGoods::Answer& answer) {
    io("gold", answer.gold);
}

template <class Io>
void describe(Io& io, BuyGoodsByStone::Answer& answer) {
    io("stone", answer.stone);
}

// Fourteen commands with their answers and three pushes make 31 lines. The four ranking commands
// are listed one by one, as each is a type of its own.
template struct Wire<GetUserInfo>;
template struct Wire<GetUserInfo::Answer>;
template struct Wire<ChangeNickByGold>;
template struct Wire<ChangeNickByGold::Answer>;
template struct Wire<ChangeHeadByGold>;
template struct Wire<ChangeHeadByGold::Answer>;
template struct Wire<ChangeFlag>;
template struct Wire<ChangeFlag::Answer>;
template struct Wire<GetAllianceRankByPower>;
template struct Wire<GetAllianceRankByPower::Answer>;
template struct Wire<GetRankByCastleLevel>;
template struct Wire<GetRankByCastleLevel::Answer>;
template struct Wire<GetRankByPower>;
template struct Wire<GetRankByPower::Answer>;
template struct Wire<GetRankByUserLevel>;
template struct Wire<GetRankByUserLevel::Answer>;
template struct Wire<GetTasks>;
template struct Wire<GetTasks::Answer>;
template struct Wire<GetTaskReward>;
template struct Wire<GetTaskReward::Answer>;
template struct Wire<UseGoods>;
template struct Wire<UseGoods::Answer>;
template struct Wire<BuyAndUseGoods>;
template struct Wire<BuyAndUseGoods::Answer>;
template struct Wire<BuyGoods>;
template struct Wire<BuyGoods::Answer>;
template struct Wire<BuyGoodsByStone>;
template struct Wire<BuyGoodsByStone::Answer>;
template struct Wire<UserLevelUp>;
template struct Wire<AddResource>;
template struct Wire<TasksUpdated>;

namespace wire {

void addProfileMessages(MessageTable& table, MessageTable::Side side) {
    addPush<UserLevelUp>(table, side);
    addPush<AddResource>(table, side);
    addPush<TasksUpdated>(table, side);
    addCommand<GetUserInfo>(table, side);
    addCommand<ChangeNickByGold>(table, side);
    addCommand<ChangeHeadByGold>(table, side);
    addCommand<ChangeFlag>(table, side);
    addCommand<GetAllianceRankByPower>(table, side);
    addCommand<GetRankByCastleLevel>(table, side);
    addCommand<GetRankByPower>(table, side);
    addCommand<GetRankByUserLevel>(table, side);
    addCommand<GetTasks>(table, side);
    addCommand<GetTaskReward>(table, side);
    addCommand<UseGoods>(table, side);
    addCommand<BuyAndUseGoods>(table, side);
    addCommand<BuyGoods>(table, side);
    addCommand<BuyGoodsByStone>(table, side);
}

} // namespace wire
} // namespace vz
