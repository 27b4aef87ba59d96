/*
 * Serves a lord's mailbox: unread counts, folder pages, details, deletion, rewards and alliance
 * invitations. A folder is no container of its own but the mails of one type in the lord's single
 * list. Handlers look up and check first, so a refusal leaves the mailbox as it was. Accepting an
 * invitation is the one request that reaches beyond the lord, through `joinAlliance`.
 */
#include "protocol/MailMessages.h"
#include "server/Areas.h"
#include "server/Membership.h"

namespace vz {

namespace {

/// Mails in one page of a folder.
constexpr std::size_t PAGE = 10;

// Without this, an unknown folder would be answered like an empty one.
void requireFolder(int type) {
    if (type < 1 || type > 7) throw Refusal(Code::badRequest);
}

// The reference points into the lord's vector, so it must not be used after `forget` or another
// erasure.
MailRecord& mailOf(Lord& lord, std::int64_t id) {
    const auto found = std::ranges::find(lord.mails, id, &MailRecord::id);
    if (found == lord.mails.end()) throw Refusal(Code::noSuchMail);
    return *found;
}

constexpr int INVITATION = 201;

/// The invitation of that id, refused when the mail is none.
MailRecord& invitationOf(Lord& lord, std::int64_t id) {
    MailRecord& mail = mailOf(lord, id);
    // Testing the aid here is what lets the accept handler dereference it without a check.
    if (mail.sub_type != INVITATION || !mail.content || !mail.content->lord.aid) throw Refusal(Code::noSuchMail);
    return mail;
}

void forget(Lord& lord, std::int64_t id) {
    std::erase_if(lord.mails, [&](const MailRecord& mail) { return mail.id == id; });
}

/// A mail as a folder lists it: its row, without the body that "Mail.getDetail" brings.
MailRecord listed(const MailRecord& mail) {
    MailRecord row = mail;
    row.content.reset();
    row.army_attacker.clear();
    row.army_defencer.clear();
    row.mail.reset();
    return row;
}

} // namespace

void addMailArea(Router& router, GameState& state) {
    router.on<GetUnreadMail>([](Lord& lord, const GetUnreadMail&) {
        // Folders with nothing unread get no entry: three unread of type 2 and one of type 5 give
        // {2, 3} and {5, 1}.
        std::map<int, std::int64_t> unread;
        for (const MailRecord& mail : lord.mails) {
            if (mail.read_status == 0) ++unread[mail.type];
        }
        GetUnreadMail::Answer answer;
        for (const auto& [type, num] : unread) answer.mails.push_back({type, num});
        return answer;
    });
    // Mails are kept oldest first, so a page walks them from the back.
    router.on<GetMailsByType>([](Lord& lord, const GetMailsByType& page) {
        requireFolder(page.type);
        GetMailsByType::Answer answer;
        // Without an id the page starts at the newest mail, otherwise just past the mail named.
        // With ids 1 to 15 in one folder, the first page holds 15 down to 6, and asking with id 6
        // brings 5 down to 1. An id that is not in the list gives an empty page.
        bool older = !page.id;
        for (auto mail = lord.mails.rbegin(); mail != lord.mails.rend() && answer.mails.size() < PAGE; ++mail) {
            if (older && mail->type == page.type) answer.mails.push_back(listed(*mail));
            // Tested after the push, so the mail named is not listed a second time.
            if (page.id && mail->id == *page.id) older = true;
        }
        return answer;
    });
    router.on<GetMailDetail>([](Lord& lord, const GetMailDetail& detail) {
        const MailRecord& mail = mailOf(lord, detail.id);
        // Starts from the stored body, or an empty one, and lays over it the content and armies
        // that the record keeps apart. The mail is not marked read by this.
        MailDetail answer = mail.mail.value_or(MailDetail{});
        if (mail.content) answer.content = *mail.content;
        answer.army_attacker = mail.army_attacker;
        answer.army_defencer = mail.army_defencer;
        return GetMailDetail::Answer{answer};
    });
    router.on<MarkMailRead>([](Lord& lord, const MarkMailRead& read) {
        mailOf(lord, read.id).read_status = 1;
        return MarkMailRead::Answer{};
    });
    router.on<MarkFolderRead>([](Lord& lord, const MarkFolderRead& read) {
        requireFolder(read.type);
        for (MailRecord& mail : lord.mails) {
            if (mail.type == read.type) mail.read_status = 1;
        }
        return MarkFolderRead::Answer{};
    });
    // The lookup is made for its refusal: erasing an unknown id would do nothing and still be
    // answered as a deletion.
    router.on<DeleteMail>([](Lord& lord, const DeleteMail& remove) {
        (void)mailOf(lord, remove.id);
        forget(lord, remove.id);
        return DeleteMail::Answer{remove.id};
    });
    router.on<DeleteFolder>([](Lord& lord, const DeleteFolder& remove) {
        requireFolder(remove.type);
        std::erase_if(lord.mails, [&](const MailRecord& mail) { return mail.type == remove.type; });
        return DeleteFolder::Answer{};
    });
    router.on<ClaimMailReward>([](Lord& lord, const ClaimMailReward& claim) {
        MailRecord& mail = mailOf(lord, claim.id);
        // Status 1 is the only one that can be claimed, and the 2 set below turns a second claim
        // away. The body is needed too, as it holds the rewards.
        if (mail.reward_status != 1 || !mail.mail) throw Refusal(Code::rewardClaimed);
        for (const GoodsReward& reward : mail.mail->reward) {
            if (reward.gold) {
                lord.user.gold += reward.num;
            } else {
                lord.bag[reward.gid] += reward.num;
            }
        }
        mail.reward_status = 2;
        mail.read_status = 1;
        return ClaimMailReward::Answer{mail.mail->reward};
    });
    // An invitation is answered once: accepted or turned down, it leaves the folder.
    router.on<AcceptAllianceInvite>([&state](Lord& lord, const AcceptAllianceInvite& accept) {
        // The aid is copied out, because `forget` destroys the mail before the answer is built.
        const std::int64_t aid = *invitationOf(lord, accept.id).content->lord.aid;
        const auto alliance = state.alliances.find(aid);
        if (alliance == state.alliances.end()) throw Refusal(Code::noSuchAlliance);
        joinAlliance(state, lord, alliance->second);
        // Comes after joining, so an invitation refused because the alliance is full or the lord
        // is already in one stays in the folder.
        forget(lord, accept.id);
        return AcceptAllianceInvite::Answer{aid, accept.id};
    });
    router.on<RejectAllianceInvite>([](Lord& lord, const RejectAllianceInvite& reject) {
        (void)invitationOf(lord, reject.id);
        // The alliance is not looked up, so an invitation can be turned down even after its
        // alliance has ended.
        forget(lord, reject.id);
        return RejectAllianceInvite::Answer{reject.id};
    });
}

} // namespace vz
