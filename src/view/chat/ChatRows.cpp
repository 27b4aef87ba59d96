/*
 * Builds the single rows of a chat list from layouts and hands each to the caller, keeping no
 * state of its own. A chat line is sized from its text outwards: text, then bubble, then row.
 */
#include "view/chat/ChatRows.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/TextBox.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace vz::chatRows {

namespace {

/// Room round the text inside its bubble, whose tail takes 14 points of one side; and above and below the bubble.
constexpr double BUBBLE_SIDE = 28;
constexpr double BUBBLE_PADDING = 40;
constexpr double ROW_PADDING = 110;

// Uses the device's own time zone.
std::string minuteOf(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &local);
    return {text.data(), length};
}

} // namespace

std::unique_ptr<Node> createItem(Layouts& layouts, const ChatMessage& message, bool isSelf) {
    std::unique_ptr<LayoutRoot> line = layouts.loadNode(isSelf ? "layout/Node_ChatRight" : "layout/Node_ChatLeft");
    // A line without a portrait gets the first one.
    line->widget<ImageView>("img_userIcon").setPicture(portraitPicture(message.head.value_or(1)));
    const std::string nick = message.nick.value_or("");
    line->widget<TextBox>("txt_userName").setText(nick.empty() ? "" : "(" + lordName(nick) + ")");

    auto& text = line->widget<TextBox>("txt_content");
    text.setText(plainText(message.content, MAX_CHARACTERS, true));
    // Measured before wrapping is turned on, to get the width the text would like: 40 becomes 100,
    // 250 stays, 900 becomes 380 and wraps. The height is right only when measured again after
    // that.
    const double natural = text.textSize().width;
    text.setBoxWidth(std::clamp(natural, LEAST_TEXT_WIDTH, MOST_TEXT_WIDTH));
    text.setWrap(true);
    const Size size = text.textSize();

    auto& bubble = line->widget<ImageView>("img_chatLeftBg");
    bubble.setContentSize({size.width + 2 * BUBBLE_SIDE, size.height + BUBBLE_PADDING});
    const Vec2 corner = bubble.position();
    // The player's own line is laid out from the right edge, so the inset runs the other way.
    const double inset = isSelf ? -BUBBLE_SIDE : BUBBLE_SIDE;
    text.setPosition({corner.x + inset, corner.y - BUBBLE_PADDING / 2});

    auto row = std::make_unique<Node>();
    // A text 30 high gives a bubble of 70 and a row of 140; the line hangs at 70, which leaves
    // another 70 above it.
    row->setContentSize({ROW_WIDTH, size.height + ROW_PADDING});
    line->setPosition({isSelf ? ROW_WIDTH : 0, size.height + BUBBLE_PADDING});
    row->addChild(std::move(line));
    return row;
}

std::unique_ptr<Node> createTime(Layouts& layouts, std::int64_t time) {
    // An empty node rather than null, so callers can insert the row without a check.
    if (time <= 0) return std::make_unique<Node>();
    std::unique_ptr<LayoutRoot> row = layouts.loadNode("layout/Node_ChatTime");
    row->widget<TextBox>("txt_time").setText(minuteOf(time));
    return row;
}

std::unique_ptr<LayoutRoot> createRefresh(Layouts& layouts) {
    return layouts.loadNode("layout/Node_ChatRefresh");
}

std::unique_ptr<Node> createSplitLine(Layouts& layouts) {
    return layouts.loadNode("layout/Node_ChatSplit");
}

} // namespace vz::chatRows
