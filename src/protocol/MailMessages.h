#pragma once

#include "protocol/MailRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vz {

// The mailbox: folders, pages, details and what a mail may carry.

/// The unread mails of each folder.
struct GetUnreadMail {
    static constexpr std::string_view method = "Mail.getUnread";
    struct Answer {
        std::vector<UnreadCount> mails;
    };
};

/// A new mail.
struct MailArrived {
    static constexpr std::string_view method = "Mail.getMail";
    MailRecord mail;
};

/// A page of one folder: its newest mails, or those older than the mail `id` when given.
struct GetMailsByType {
    static constexpr std::string_view method = "Mail.getByType";
    int type = 0;
    std::optional<std::int64_t> id;
    struct Answer {
        std::vector<MailRecord> mails;
    };
};

struct GetMailDetail {
    static constexpr std::string_view method = "Mail.getDetail";
    std::int64_t id = 0;
    struct Answer {
        MailDetail mail;
    };
};

struct MarkMailRead {
    static constexpr std::string_view method = "Mail.markRead";
    std::int64_t id = 0;
    struct Answer {};
};

struct MarkFolderRead {
    static constexpr std::string_view method = "Mail.markReadByType";
    int type = 0;
    struct Answer {};
};

struct DeleteMail {
    static constexpr std::string_view method = "Mail.deleteOne";
    std::int64_t id = 0;
    struct Answer {
        std::int64_t id = 0;
    };
};

struct DeleteFolder {
    static constexpr std::string_view method = "Mail.deleteByType";
    int type = 0;
    struct Answer {};
};

/// Claims a mail's attachments; each `num` of the answer is an amount to add.
struct ClaimMailReward {
    static constexpr std::string_view method = "Mail.getReward";
    std::int64_t id = 0;
    struct Answer {
        std::vector<GoodsReward> reward;
    };
};

struct AcceptAllianceInvite {
    static constexpr std::string_view method = "Mail.acceptAllianceInvite";
    std::int64_t id = 0;
    struct Answer {
        std::int64_t aid = 0; ///< the alliance now joined
        std::int64_t id = 0;
    };
};

struct RejectAllianceInvite {
    static constexpr std::string_view method = "Mail.rejectAllianceInvite";
    std::int64_t id = 0;
    struct Answer {
        std::int64_t id = 0;
    };
};

} // namespace vz
