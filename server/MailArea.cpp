#include "protocol/MailMessages.h"
#include "server/Areas.h"

namespace vz {

void addMailArea(Router& router, GameState&) {
    router.on<GetUnreadMail>([](Lord& lord, const GetUnreadMail&) {
        std::map<int, std::int64_t> unread;
        for (const MailRecord& mail : lord.mails) {
            if (mail.read_status == 0) ++unread[mail.type];
        }
        GetUnreadMail::Answer answer;
        for (const auto& [type, num] : unread) answer.mails.push_back({type, num});
        return answer;
    });
}

} // namespace vz
