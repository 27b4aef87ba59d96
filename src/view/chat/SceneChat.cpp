/*
 * Runs one chat room's screen: a list of lines with older ones loaded on a pull, and an input that
 * sends. Both rooms share the code, and room_ picks the layout, the channel, the requests and the
 * events. History comes by groups through showGroup() and showLines(), which insert at the top,
 * while new lines come by events through addLine(), which appends. The refresh row is pushed first
 * and stays at index 0, and the insertions count on that.
 */
#include "view/chat/SceneChat.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "protocol/ChatMessages.h"
#include "utils/EditBox_android.h"
#include "view/chat/ChatRows.h"
#include "view/chat/PopupHorn.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PlayerText.h"

#include <algorithm>

namespace vz {

namespace {

/// The horn toggle while it is off.
constexpr Color3 HORN_OFF{128, 128, 128};
constexpr double FIELD_FONT_SIZE = 30;

std::string_view layoutOf(ChatRoom room) {
    return room == ChatRoom::world ? "layout/Scene_ChatWorld" : "layout/Scene_ChatTuan";
}

std::string_view listOf(ChatRoom room) {
    return room == ChatRoom::world ? "list_chatWorld" : "list_chatTuan";
}

} // namespace

SceneChat::SceneChat(Client& client, ChatRoom room)
    : SceneBase(client.platform()), client_(client), room_(room),
      layout_(addChild(client.layouts().loadScene(layoutOf(room)))), list_(layout_.widget<ListView>(listOf(room))),
      refresh_(list_.pushBack(chatRows::createRefresh(client.layouts())).widget<TextBox>("txt_refresh")) {
    setName(room == ChatRoom::world ? "chatWorld" : "chatAlliance");
    client_.layouts().stretch(list_);
    client_.layouts().stretch(layout_.widget<Node>("img_listBg"));
    Audio& audio = client_.engine().audio();

    setUpPageHeader(layout_, *this, audio, std::string(client.texts()[Text::chatTitle]));
    const char* other = room == ChatRoom::world ? "btn_chatTuan" : "btn_chatWorld";
    addClickListener1(
        layout_.widget<Button>(other), [this] { switchRoom(); }, audio);
    addClickListener1(
        layout_.widget<Button>("node_footer/btn_send"), [this] { send(); }, audio);
    initInput(layout_);

    if (room == ChatRoom::world) {
        auto& horn = layout_.widget<Button>("btn_laba");
        horn.setColor(HORN_OFF);
        addClickListener1(
            horn, [this] { toggleHorn(); }, audio);
        listen<WorldChatAdded>(client_.events(), [this](const WorldChatAdded& added) { addLine(added.chat); });
        // Heard after the store's event for the same line, so the row is there before the banner shows it.
        keep(listenTo<WorldChat>(
            client_.events(),
            [this](const WorldChat& line) {
                // The toggle works both ways: it marks the lines sent from here and decides
                // whether arriving ones also cross as a banner.
                if (!horn_) return;
                PopupHorn::push(client_.stores().chat().hornQueue(), client_.layouts(), client_.director(), line.chat);
            },
            this));
    } else {
        listen<AllianceChatAdded>(client_.events(), [this](const AllianceChatAdded& added) { addLine(added.chat); });
    }
    list_.onScroll([this] { scrolled(); });

    // The newest group comes first; pulling at the top then walks back from it.
    showGroup(channel().currentGroup());
    list_.scrollToEnd();
}

std::unique_ptr<Node> SceneChat::newItem(const ChatMessage& message) const {
    const bool isSelf = client_.stores().user().getUid() == message.uid;
    return chatRows::createItem(client_.layouts(), message, isSelf);
}

// The divider is placed on entry, while the channel still holds its count of unread lines.
void SceneChat::onEnter() {
    channel().shown = true;
    placeDivider();
}

void SceneChat::onExit() {
    channel().shown = false;
}

ChatChannel& SceneChat::channel() const {
    ChatProxy& chat = client_.stores().chat();
    return room_ == ChatRoom::world ? chat.world() : chat.alliance();
}

// Leaves just one input in use: field_ is null exactly when the system's box has taken over, and
// inputText() and clearInput() choose by that.
void SceneChat::initInput(LayoutRoot& layout) {
    field_ = &layout.widget<TextField>("field_input");
    NativeBridge* bridge = client_.nativeBridge();
    if (!isAndroid(client_.platform()) || !bridge) return;
    // The system's own text box takes the place of the drawn field, over the same ground.
    auto& ground = layout.widget<ImageView>("img_inputBg");
    // Takes its size, picture and place from the ground, which is hidden only afterwards.
    auto box = std::make_unique<EditBox_android>(client_.widgets(), *bridge, client_.engine().window(),
                                                 ground.contentSize(), ground.picture());
    box->setAnchor(ground.anchor());
    box->setPosition(ground.position());
    box->setPlaceHolder(std::string(client_.texts()[Text::tapToChat]));
    box->setFontSize(FIELD_FONT_SIZE);
    androidField_ = &ground.parent()->addChild(std::move(box));
    ground.setVisible(false);
    field_->setVisible(false);
    field_ = nullptr;
}

void SceneChat::showGroup(int group) {
    const auto shown = [this](int number, std::span<const ChatMessage> lines) { showLines(number, lines); };
    ChatProxy& chat = client_.stores().chat();
    if (room_ == ChatRoom::world)
        chat.getWorldChatByGroup(group, shown);
    else
        chat.getAllianceChatByGroup(group, shown);
}

// Puts a group above all lines already shown, under its own time row. An empty group means the
// history has ended: after a pull, refreshing_ then stays set, so no further pull asks again.
void SceneChat::showLines(int group, std::span<const ChatMessage> lines) {
    group_ = group;
    if (lines.empty()) return refresh_.setText(std::string(client_.texts()[Text::chatNoEarlier]));
    refreshing_ = false;
    // The offset is counted from the end of the list, so restoring it after rows were added at the
    // top keeps the lines being read in place.
    const Vec2 offset = list_.contentOffset();
    // Index 0 is the refresh row; counting up from 1 keeps the lines in their order.
    std::size_t at = 1;
    list_.insert(at++, chatRows::createTime(client_.layouts(), lines.front().time));
    for (const ChatMessage& line : lines) list_.insert(at++, newItem(line));
    list_.arrange();
    list_.setContentOffset(offset);
}

void SceneChat::addLine(const ChatMessage& line) {
    Node& row = list_.pushBack(newItem(line));
    list_.arrange();
    // Follows the new line only if the reader was near the end, allowing for the height of the row
    // just added. Someone reading further up is not pulled away.
    if (list_.contentOffset().y > -PULL_DISTANCE - row.contentSize().height) list_.scrollToEnd();
}

// Works on the channel's own count through the reference, and clears it at the end so that the
// next entry does not mark the same lines again.
void SceneChat::placeDivider() {
    std::optional<int>& unread = channel().unread;
    const auto lines = static_cast<int>(channel().count());
    if (unread && *unread >= DIVIDER_LEAST_UNREAD && lines > 0) {
        // Directly above the first unread line; when all of them are unread, above the first line shown.
        const auto first = static_cast<std::size_t>(std::max(0, lines - *unread));
        const Vec2 offset = list_.contentOffset();
        list_.insert(HEAD_ROWS + first, chatRows::createSplitLine(client_.layouts()));
        list_.setContentOffset(offset);
    }
    unread = 0;
}

// At the end of the list the offset is 0 and at the top it is the negative surplus: a view of 800
// over rows of 2000 has its top at -1200. Loading starts once the list is pulled beyond that by
// more than PULL_DISTANCE.
void SceneChat::scrolled() {
    const double top = list_.contentSize().height - list_.innerSize().height;
    if (refreshing_ || list_.contentOffset().y >= top - PULL_DISTANCE) return;
    // Set before the request, since scrolling goes on and would ask for the same group again.
    refreshing_ = true;
    showGroup(group_ - 1);
}

// Trimming serves only the test for a blank line; the text itself goes out untrimmed, cut to the
// permitted length. No row is added here, as rows for new lines come from the events heard in the
// constructor.
void SceneChat::send() {
    const std::string text = inputText();
    if (trim(text).empty()) return client_.showToast(client_.texts()[Text::chatEmptyLine]);
    const UserProxy& user = client_.stores().user();
    const ChatContent content{.head = user.getHead(),
                              .headUrl = user.getHeadUrl(),
                              .nick = user.getNick(),
                              .content = plainText(text, chatRows::MAX_CHARACTERS, true),
                              .type = std::nullopt};
    if (room_ == ChatRoom::world)
        client_.request().send(SendWorldChat{horn_, content});
    else
        client_.request().send(SendAllianceChat{content});
    // Cleared at once, without waiting for an answer.
    clearInput();
}

void SceneChat::toggleHorn() {
    horn_ = !horn_;
    layout_.widget<Button>("btn_laba").setColor(horn_ ? WHITE : HORN_OFF);
}

// Builds the other room's screen anew from the client and the room alone, so a half-typed line is
// not carried over.
void SceneChat::switchRoom() {
    client_.director().replace(
        std::make_unique<SceneChat>(client_, room_ == ChatRoom::world ? ChatRoom::alliance : ChatRoom::world));
}

std::string SceneChat::inputText() const {
    return field_ ? field_->text() : androidField_->getText();
}

void SceneChat::clearInput() {
    if (field_) return field_->setText("");
    androidField_->setText("");
}

} // namespace vz
