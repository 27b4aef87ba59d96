#pragma once

#include "engine/base/EventBus.h"
#include "protocol/MailRecords.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vz {

/// A new mail raised the unread count of its folder.
struct UnreadMailAdded {};

/// The player's mail as far as the client has seen it: seven folders, one to a mail type, newest first and each
/// mail once; the server's unread count of each; and, per folder, whether its first page was asked for and whether
/// its last page suggests older mail.
class EmailProxy {
public:
    static constexpr int FOLDERS = 7;
    static constexpr std::size_t PAGE = 10;

    explicit EmailProxy(EventBus& events) : events_(&events) {}

    /// Starts afresh with these unread counts: empty folders, none asked for. A folder left out counts 0.
    void setData(std::span<const UnreadCount> counts);
    [[nodiscard]] std::int64_t getUnreadEmailNum() const;
    /// The folder's count, which the mail screens lower as mails are read; nothing for a type that is no folder.
    [[nodiscard]] UnreadCount* unread(int type);

    /// Keeps the stored mail of the same id; a type that is no folder stores nothing.
    void addMail(int type, const MailRecord& mail);
    /// A pushed mail: counted unread, announced, then stored.
    void receiveMail(const MailRecord& mail);
    /// A page of one folder, oldest mails last: stored, and whether older mail may follow.
    void addPage(int type, std::span<const MailRecord> page);
    void setHaveMore(int type, std::span<const MailRecord> page);
    [[nodiscard]] bool haveMore(int type) const;

    /// The folder itself, for the screens to change its mails in place; empty for a type that is no folder.
    [[nodiscard]] std::vector<MailRecord>& getData(int type);
    void deleteOneMailById(int type, std::int64_t id);
    void makeReadByType(int type);
    void deleteByType(int type) { getData(type).clear(); }

    [[nodiscard]] bool hasRequested(int type) const;
    void setRequested(int type);

private:
    struct Folder {
        std::vector<MailRecord> mails;
        UnreadCount unread;
        bool requested = false;
        bool haveMore = false;
    };

    [[nodiscard]] static bool isFolder(int type) { return type >= 1 && type <= FOLDERS; }
    [[nodiscard]] Folder* folder(int type);
    [[nodiscard]] const Folder* folder(int type) const;

    EventBus* events_;
    std::array<Folder, FOLDERS> folders_;
    /// What `getData` gives for a type that is no folder; emptied on each such call.
    std::vector<MailRecord> nowhere_;
};

} // namespace vz
