#pragma once

#include "protocol/SocialRecords.h"
#include "view/base/Client.h"
#include "view/base/SceneBase.h"

#include <memory>
#include <span>
#include <string>

namespace vz {

class ChatChannel;
class EditBox_android;
class LayoutRoot;
class ListView;
class TextBox;
class TextField;

enum class ChatRoom { world, alliance };

/// One chat channel on a full screen: the lines of the store, older groups loaded by pulling the list down past
/// its top, new lines as they come, a divider above the first unread one, and the line being written. The world
/// channel also has the horn, which sends lines as announcements and shows every world line on the banner.
class SceneChat : public SceneBase {
public:
    /// How far past its top the list is pulled before older lines load, and past its bottom it may stand when a
    /// new line still takes it to the bottom.
    static constexpr double PULL_DISTANCE = 60;
    /// Fewer unread lines than this are not worth a divider.
    static constexpr int DIVIDER_LEAST_UNREAD = 10;
    /// The rows above the lines of the group first shown: the refresh row and the time row.
    static constexpr std::size_t HEAD_ROWS = 2;

    SceneChat(Client& client, ChatRoom room);

    [[nodiscard]] ChatRoom room() const { return room_; }
    [[nodiscard]] bool hornOn() const { return horn_; }
    /// The row of a line, on the right when the player said it.
    [[nodiscard]] std::unique_ptr<Node> newItem(const ChatMessage& message) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    [[nodiscard]] ChatChannel& channel() const;
    void initInput(LayoutRoot& layout);
    void showGroup(int group);
    void showLines(int group, std::span<const ChatMessage> lines);
    void addLine(const ChatMessage& line);
    void placeDivider();
    void scrolled();
    void send();
    void toggleHorn();
    void switchRoom();
    [[nodiscard]] std::string inputText() const;
    void clearInput();

    Client& client_;
    ChatRoom room_;
    LayoutRoot& layout_;
    ListView& list_;
    TextBox& refresh_;
    TextField* field_ = nullptr;
    EditBox_android* androidField_ = nullptr;
    int group_ = 0;
    bool refreshing_ = false;
    bool horn_ = false;
};

} // namespace vz
