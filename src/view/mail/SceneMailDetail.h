#pragma once

#include "config/Text.h"
#include "view/base/SceneBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vz {

class Button;
class Client;
class LayoutRoot;
class ListView;
class Node;
struct MailRecord;

/// The frame that every mail's own screen shares: the folder's name above, the mail's blocks in a list, and a bar
/// of buttons below with Delete first. Opening an unread mail marks it read. The screen keeps the mail's id, not
/// the record: the folder may be changed by pages and pushes while it shows.
class SceneMailDetail : public SceneBase {
public:
    SceneMailDetail(Client& client, const MailRecord& mail);

    [[nodiscard]] std::int64_t mailId() const { return id_; }

protected:
    /// The shown mail as the folder holds it now; null once it has left the folder.
    [[nodiscard]] MailRecord* mail() const;
    [[nodiscard]] int folder() const { return folder_; }

    /// A block of the mail, below the ones before it.
    LayoutRoot& addBlock(std::string_view layout);
    /// A letter's head: its heading and date.
    void addBanner(std::string heading, std::int64_t time);
    /// A letter's words, in a block that grows with them.
    void addBody(std::string text);
    /// A block of several pieces side by side, which the caller places.
    Node& addRow(double height);
    /// Another button in the bar, after those before it; the bar shares its width among them.
    Button& addButton(std::string_view name, Text label, std::string_view picture, std::function<void()> tapped);

    [[nodiscard]] Client& client() const { return client_; }
    [[nodiscard]] ListView& list() const { return list_; }

private:
    void arrangeButtons();

    Client& client_;
    std::int64_t id_;
    int folder_;
    LayoutRoot& layout_;
    ListView& list_;
    Node& bar_;
};

} // namespace vz
