/*
 * Answers the alliance commands: listing, founding, joining, leaving and dismissing, the flag, and
 * invitations. The handlers work directly on the shared GameState and turn a command down by
 * throwing a Refusal. Membership is held twice, in the alliance's member list and in the aid and
 * alv of a lord's user record, so the two have to change together; joinAlliance, leaveAlliance and
 * dismissAlliance are called for that. The rank commands are added from here as well, through
 * addAllianceRankArea.
 */
#include "core/Utf8.h"
#include "protocol/AllianceMessages.h"
#include "protocol/MailMessages.h"
#include "server/Areas.h"
#include "server/Membership.h"

#include <algorithm>

namespace vz {

namespace {

/// What founding an alliance and changing its flag cost, in gold.
constexpr std::int64_t FOUNDING_PRICE = 500;
constexpr std::int64_t FLAG_PRICE = 200;
// Flags run from 1 to 8. A new alliance has 0, which cannot be chosen.
constexpr int FLAGS = 8;
/// The lords that the invitation screen lists at most.
constexpr std::size_t INVITABLE = 50;

constexpr int ALLIANCE_FOLDER = 2;
constexpr int INVITATION = 201;

Alliance& allianceById(GameState& state, std::int64_t aid) {
    const auto found = state.alliances.find(aid);
    if (found == state.alliances.end()) throw Refusal(Code::noSuchAlliance);
    return found->second;
}

// All or nothing: 500 gold pays a price of 500 and leaves 0, while 499 is refused and stays as it
// is. Callers make their own checks first, since nothing here gives the gold back.
void pay(Lord& lord, std::int64_t price) {
    if (lord.user.gold < price) throw Refusal(Code::notEnoughGold);
    lord.user.gold -= price;
}

AllianceMember memberOf(const Lord& lord) {
    const UserRecord& user = lord.user;
    return {.uid = user.uid, .nick = user.nick, .power = user.power, .head = user.head, .alv = user.alv};
}

/// The invitation in his alliance folder, unless one from the same alliance waits there unanswered.
void invite(GameState& state, Lord& invitee, std::int64_t aid) {
    // Only mails still in his list count, and those without content are passed over before it is
    // read. A repeated invitation is dropped in silence, so the sender gets the same answer as for
    // a new one.
    const bool waiting = std::ranges::any_of(invitee.mails, [&](const MailRecord& mail) {
        return mail.sub_type == INVITATION && mail.content && mail.content->lord.aid == aid;
    });
    if (waiting) return;
    MailContent content{.lord = {.aid = aid}};
    MailRecord mail{.id = state.newId(),
                    .type = ALLIANCE_FOLDER,
                    .sub_type = INVITATION,
                    .time = state.now(),
                    .content = content,
                    .mail = MailDetail{.content = content}};
    // The list gets its copy before the push moves the mail away; in the other order an emptied
    // mail could be stored. NPC lords get the mail but no push.
    invitee.mails.push_back(mail);
    if (!invitee.npc) state.push(invitee.user.uid, MailArrived{std::move(mail)});
}

} // namespace

AllianceSummary summaryOf(const GameState& state, const Alliance& alliance) {
    AllianceSummary summary{.aid = alliance.aid,
                            .name = alliance.name,
                            .shortName = alliance.shortName,
                            .member_num = static_cast<int>(alliance.members.size()),
                            .flag = alliance.flag};
    // A member missing from the lords still counts in member_num but adds no power, and
    // leader_nick stays unset unless a member with the leader's rank is found.
    for (const std::int64_t uid : alliance.members) {
        const auto member = state.lords.find(uid);
        if (member == state.lords.end()) continue;
        summary.power += member->second.user.power;
        if (member->second.user.alv == rank::LEADER) summary.leader_nick = member->second.user.nick;
    }
    return summary;
}

// The handlers keep a reference to the state, so it must outlive their use by the router.
void addAllianceArea(Router& router, GameState& state) {
    router.on<GetSomeAlliances>([&state](Lord& lord, const GetSomeAlliances&) {
        GetSomeAlliances::Answer answer;
        for (const auto& [aid, alliance] : state.alliances) {
            if (aid != lord.user.aid && alliance.members.size() < MEMBER_LIMIT) {
                answer.alliances.push_back(summaryOf(state, alliance));
            }
        }
        return answer;
    });
    router.on<GetAlliance>([&state](Lord&, const GetAlliance& get) {
        return GetAlliance::Answer{summaryOf(state, allianceById(state, get.aid))};
    });
    router.on<GetAllianceMembers>([&state](Lord&, const GetAllianceMembers& get) {
        GetAllianceMembers::Answer answer;
        for (const std::int64_t uid : allianceById(state, get.aid).members) {
            if (const Lord* member = state.findLord(uid)) answer.user.push_back(memberOf(*member));
        }
        return answer;
    });
    // The castles of the player's alliance, his own among them, for the overview map.
    router.on<GetAllianceCoordinates>([&state](Lord& lord, const GetAllianceCoordinates&) {
        // Asked first, so that a lord without an alliance hears noAlliance and not the
        // noSuchAlliance of a failed look-up.
        if (lord.user.aid == 0) throw Refusal(Code::noAlliance);
        GetAllianceCoordinates::Answer answer;
        for (const std::int64_t uid : allianceById(state, lord.user.aid).members) {
            if (const Lord* member = state.findLord(uid)) {
                answer.coordinates.push_back({member->user.uid, member->castle.x, member->castle.y});
            }
        }
        return answer;
    });
    // Reserves nothing: the name can be taken before the founding, which therefore asks again.
    router.on<CheckAllianceName>([&state](Lord&, const CheckAllianceName& check) {
        return CheckAllianceName::Answer{isNameAvailable(state, check.name)};
    });
    router.on<CreateAlliance>([&state](Lord& lord, const CreateAlliance& create) {
        if (lord.user.aid != 0) throw Refusal(Code::inAlliance);
        if (!isNameAvailable(state, create.name)) throw Refusal(Code::nameTaken);
        if (utf8::length(create.notice) > LONGEST_NOTICE) throw Refusal(Code::badRequest);
        // Paid after the checks above, so a refused name or notice costs nothing.
        pay(lord, FOUNDING_PRICE);
        const std::int64_t aid = state.newId();
        Alliance& alliance = state.alliances[aid];
        alliance = {.aid = aid, .name = create.name, .shortName = create.name.substr(0, 3), .notice = create.notice};
        joinAlliance(state, lord, alliance);
        // The summary is made after the join so that it counts the founder, and the gold is what
        // remains after the price.
        return CreateAlliance::Answer{summaryOf(state, alliance), lord.user.gold};
    });
    router.on<ApplyToAlliance>([&state](Lord& lord, const ApplyToAlliance& apply) {
        Alliance& alliance = allianceById(state, apply.aid);
        joinAlliance(state, lord, alliance);
        // No one's consent is waited for, so a command that gets this far is answered with true;
        // refusals come as exceptions.
        return ApplyToAlliance::Answer{true, summaryOf(state, alliance), alliance.members};
    });
    router.on<SetAllianceFlag>([&state](Lord& lord, const SetAllianceFlag& set) {
        Alliance& alliance = allianceOf(state, lord);
        if (lord.user.alv != rank::LEADER) throw Refusal(Code::rankTooLow);
        // The range is checked before the payment. Choosing the flag that the alliance already has
        // costs 200 again.
        if (set.flag < 1 || set.flag > FLAGS) throw Refusal(Code::badRequest);
        pay(lord, FLAG_PRICE);
        alliance.flag = set.flag;
        return SetAllianceFlag::Answer{lord.user.gold, alliance.flag};
    });
    router.on<LeaveAlliance>([&state](Lord& lord, const LeaveAlliance&) {
        (void)allianceOf(state, lord);
        // The leader hands the leadership over or dismisses the alliance: it is never left without one.
        if (lord.user.alv == rank::LEADER) throw Refusal(Code::leaderStays);
        leaveAlliance(state, lord);
        return LeaveAlliance::Answer{};
    });
    router.on<DismissAlliance>([&state](Lord& lord, const DismissAlliance&) {
        Alliance& alliance = allianceOf(state, lord);
        if (lord.user.alv != rank::LEADER) throw Refusal(Code::rankTooLow);
        dismissAlliance(state, alliance);
        return DismissAlliance::Answer{};
    });
    addAllianceRankArea(router, state);
    router.on<GetPlayersWithoutAlliance>([&state](Lord& lord, const GetPlayersWithoutAlliance&) {
        std::vector<const Lord*> free;
        for (const auto& [uid, other] : state.lords) {
            if (other.user.aid == 0 && uid != lord.user.uid) free.push_back(&other);
        }
        // Players before the lords of the sea, the strongest first.
        std::ranges::stable_sort(free, [](const Lord* a, const Lord* b) {
            // False sorts before true and the power is negated: a player with power 100 gives
            // (false, -100) and comes before an NPC with 9000, (true, -9000). Equals keep the
            // order of the lords map.
            return std::pair(a->npc, -a->user.power) < std::pair(b->npc, -b->user.power);
        });
        GetPlayersWithoutAlliance::Answer answer;
        for (const Lord* other : free) {
            // Cut off after the sorting, so the 50 that remain are the first in that order.
            if (answer.users.size() == INVITABLE) break;
            const UserRecord& user = other->user;
            answer.users.push_back({.uid = user.uid, .nick = user.nick, .power = user.power, .head = user.head});
        }
        return answer;
    });
    router.on<InviteToAlliance>([&state](Lord& lord, const InviteToAlliance& send) {
        const Alliance& alliance = allianceOf(state, lord);
        if (lord.user.alv < rank::OFFICER) throw Refusal(Code::rankTooLow);
        Lord* invitee = state.findLord(send.uid);
        if (invitee == nullptr || invitee == &lord) throw Refusal(Code::noTarget);
        // Lords of the sender's own alliance are turned down here as well, as their aid is not 0
        // either.
        if (invitee->user.aid != 0) throw Refusal(Code::lordInAlliance);
        invite(state, *invitee, alliance.aid);
        return InviteToAlliance::Answer{};
    });
}

} // namespace vz
