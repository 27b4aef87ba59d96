/*
 * Feeds queued lines to a banner, one banner to a scene. push() queues and checkQueue() puts up a
 * banner if needed; from then on beginScroll() calls itself after each line until the queue is
 * empty. The banner holds the queue by reference, so the queue must outlive it.
 */
#include "view/chat/PopupHorn.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/TextBox.h"
#include "view/chat/ChatRows.h"
#include "view/parts/PlayerText.h"

#include <algorithm>

namespace vz {

namespace {

/// Where the banner stands, below the top of the screen: under a screen's header, over the top of its content.
constexpr double TOP_DISTANCE = 214;

} // namespace

PopupHorn::PopupHorn(Queue& queue, Layouts& layouts)
    : queue_(queue), label_(addChild(layouts.loadNode("layout/Node_Horn")).widget<TextBox>("txt_horn")) {
    // checkQueue() finds a standing banner by this name.
    setName(std::string(NAME));
}

void PopupHorn::push(Queue& queue, Layouts& layouts, Director& director, const ChatContent& record) {
    // A record without a type is not an announcement and crosses once.
    const int times = record.type == ANNOUNCEMENT_TYPE ? ANNOUNCEMENT_REPEAT_TIMES : 1;
    for (int time = 0; time < times; ++time) queue.push_back(record);
    checkQueue(queue, layouts, director);
}

void PopupHorn::checkQueue(Queue& queue, Layouts& layouts, Director& director) {
    Scene* scene = director.runningScene();
    // A banner already there will reach the new record by itself.
    if (queue.empty() || !scene || scene->find(NAME)) return;
    auto& banner = scene->addChild(std::make_unique<PopupHorn>(queue, layouts), Z_ORDER);
    const Size screen = director.designSize();
    banner.setPosition({screen.width / 2, screen.height - TOP_DISTANCE});
    banner.beginScroll();
}

void PopupHorn::beginScroll() {
    if (queue_.empty()) return removeFromParent();
    std::string text = plainText(queue_.front().content, chatRows::MAX_CHARACTERS);
    // Taken off before it scrolls, so a line cut short by a change of screen is not shown again.
    queue_.pop_front();

    label_.stopAllActions();
    label_.setText(std::move(text));
    const double width = label_.textSize().width;
    const double y = label_.position().y;
    label_.setPosition({STENCIL_WIDTH, y});
    // A text 160 wide travels 340 + 160 = 500 points in 10 seconds, from just outside the right
    // edge to fully out at the left.
    const double seconds = (STENCIL_WIDTH + width) / SCROLL_SPEED;
    label_.run(moveTo(seconds, {-width, y}));
    after(seconds, [this] { beginScroll(); });
}

} // namespace vz
