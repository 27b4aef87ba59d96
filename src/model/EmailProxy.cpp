/*
 * Files mails by type into a fixed array of folders, reached through `folder`, which gives null
 * for an unknown type so that callers can skip it. Unread counts come in by `setData`, pages by
 * `addPage` and pushes by `receiveMail`; the last two store through `addMail`, which drops repeats
 * and sorts. The counts are kept apart from the mails: deleting mails or marking them read here
 * leaves the counts as they are.
 */
#include "model/EmailProxy.h"

#include <algorithm>

namespace vz {

EmailProxy::Folder* EmailProxy::folder(int type) {
    // Types 1 to 7 map to slots 0 to 6.
    return isFolder(type) ? &folders_[static_cast<std::size_t>(type - 1)] : nullptr;
}

const EmailProxy::Folder* EmailProxy::folder(int type) const {
    return isFolder(type) ? &folders_[static_cast<std::size_t>(type - 1)] : nullptr;
}

void EmailProxy::setData(std::span<const UnreadCount> counts) {
    for (Folder& each : folders_) {
        each.mails.clear();
        each.unread = {};
        each.requested = false;
    }
    for (const UnreadCount& count : counts) {
        if (Folder* target = folder(count.type)) target->unread = count;
    }
}

std::int64_t EmailProxy::getUnreadEmailNum() const {
    std::int64_t total = 0;
    for (const Folder& each : folders_) total += each.unread.num;
    return total;
}

UnreadCount* EmailProxy::unread(int type) {
    Folder* target = folder(type);
    return target == nullptr ? nullptr : &target->unread;
}

void EmailProxy::addMail(int type, const MailRecord& mail) {
    Folder* target = folder(type);
    if (target == nullptr || std::ranges::find(target->mails, mail.id, &MailRecord::id) != target->mails.end()) return;
    target->mails.push_back(mail);
    // Sorting after each insert lets pages and pushes come in any order. Among mails of equal time
    // the newcomer goes last.
    std::ranges::stable_sort(target->mails, std::ranges::greater{}, &MailRecord::time);
}

void EmailProxy::receiveMail(const MailRecord& mail) {
    if (UnreadCount* count = unread(mail.type)) ++count->num;
    events_->dispatch(UnreadMailAdded{});
    addMail(mail.type, mail);
}

void EmailProxy::addPage(int type, std::span<const MailRecord> page) {
    for (const MailRecord& mail : page) addMail(type, mail);
    setHaveMore(type, page);
}

void EmailProxy::setHaveMore(int type, std::span<const MailRecord> page) {
    // A full page of 10 counts as a sign of older mail even if it was the last one; an empty next
    // page then turns the flag off.
    if (Folder* target = folder(type)) target->haveMore = page.size() >= PAGE;
}

bool EmailProxy::haveMore(int type) const {
    const Folder* target = folder(type);
    return target != nullptr && target->haveMore;
}

std::vector<MailRecord>& EmailProxy::getData(int type) {
    Folder* target = folder(type);
    if (target != nullptr) return target->mails;
    // The list is shared by all such calls, so anything an earlier caller put in it is dropped
    // here.
    nowhere_.clear();
    return nowhere_;
}

void EmailProxy::deleteOneMailById(int type, std::int64_t id) {
    std::vector<MailRecord>& mails = getData(type);
    const auto found = std::ranges::find(mails, id, &MailRecord::id);
    if (found != mails.end()) mails.erase(found);
}

void EmailProxy::makeReadByType(int type) {
    for (MailRecord& mail : getData(type)) mail.read_status = 1;
}

bool EmailProxy::hasRequested(int type) const {
    const Folder* target = folder(type);
    return target != nullptr && target->requested;
}

void EmailProxy::setRequested(int type) {
    if (Folder* target = folder(type)) target->requested = true;
}

} // namespace vz
