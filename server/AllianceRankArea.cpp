/*
 * Changes ranks inside an alliance: promotion, demotion, kicking and the hand-over of the
 * leadership. A handler first finds the member through fellowOf, then checks ranks, and only then
 * changes anything. Members who are not NPCs are told by a push, the actor by the answer.
 */
#include "protocol/AllianceMessages.h"
#include "server/Areas.h"
#include "server/Membership.h"

namespace vz {

namespace {

/// A member of the actor's own alliance, other than himself.
Lord& fellowOf(GameState& state, const Lord& actor, std::int64_t uid) {
    (void)allianceOf(state, actor);
    // The call above is there to make sure that the actor is in an alliance; without it two lords
    // with aid 0 would pass for fellows.
    Lord* other = state.findLord(uid);
    if (other == nullptr || uid == actor.user.uid || other->user.aid != actor.user.aid) throw Refusal(Code::noTarget);
    return *other;
}

/// Officers and the leader act on members below their own rank only.
void requireAbove(const Lord& actor, const Lord& member) {
    if (actor.user.alv < rank::OFFICER || actor.user.alv <= member.user.alv) throw Refusal(Code::rankTooLow);
}

} // namespace

void addAllianceRankArea(Router& router, GameState& state) {
    // Nobody is raised to his promoter's own rank: the leadership passes only by a hand-over.
    router.on<PromoteMember>([&state](Lord& lord, const PromoteMember& promote) {
        Lord& member = fellowOf(state, lord, promote.uid);
        requireAbove(lord, member);
        // requireAbove lets a member one rank below the actor pass, but raising him would make him
        // an equal: if the actor's rank were 3, he could raise 1 to 2, but not 2 to 3.
        if (member.user.alv + 1 >= lord.user.alv) throw Refusal(Code::rankTooLow);
        ++member.user.alv;
        if (!member.npc) state.push(member.user.uid, BePromoted{member.user.alv});
        return PromoteMember::Answer{{member.user.uid, member.user.alv}};
    });
    router.on<DemoteMember>([&state](Lord& lord, const DemoteMember& demote) {
        Lord& member = fellowOf(state, lord, demote.uid);
        requireAbove(lord, member);
        if (member.user.alv <= rank::MEMBER) throw Refusal(Code::rankTooLow);
        --member.user.alv;
        if (!member.npc) state.push(member.user.uid, BeDemoted{member.user.alv});
        return DemoteMember::Answer{{member.user.uid, member.user.alv}};
    });
    router.on<KickMember>([&state](Lord& lord, const KickMember& kick) {
        Lord& member = fellowOf(state, lord, kick.uid);
        requireAbove(lord, member);
        leaveAlliance(state, member);
        if (!member.npc) state.push(member.user.uid, BeKicked{});
        return KickMember::Answer{{member.user.uid, 0}};
    });
    router.on<AssignLeader>([&state](Lord& lord, const AssignLeader& assign) {
        Lord& heir = fellowOf(state, lord, assign.uid);
        if (lord.user.alv != rank::LEADER) throw Refusal(Code::rankTooLow);
        Alliance& alliance = allianceOf(state, lord);
        heir.user.alv = rank::LEADER;
        // There must be exactly one leader, so both ranks change together; the old one becomes an
        // officer whatever the heir was before.
        lord.user.alv = rank::OFFICER;
        // The leader stands first in the member list.
        std::erase(alliance.members, heir.user.uid);
        // With members A, B, C and C as the heir the list becomes C, A, B.
        alliance.members.insert(alliance.members.begin(), heir.user.uid);
        if (!heir.npc) state.push(heir.user.uid, BePromoted{rank::LEADER});
        return AssignLeader::Answer{{{heir.user.uid, rank::LEADER}, {lord.user.uid, rank::OFFICER}}};
    });
}

} // namespace vz
