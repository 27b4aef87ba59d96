#pragma once

#include "engine/scene/Node.h"
#include "protocol/SocialRecords.h"

#include <deque>
#include <string_view>

namespace vz {

class Director;
class Layouts;
class TextBox;

/// The horn banner near the top of the screen, across which the queued lines scroll one after another. The queue
/// outlives every banner: one that goes with its screen leaves the rest to the next.
class PopupHorn : public Node {
public:
    using Queue = std::deque<ChatContent>;

    static constexpr double SCROLL_SPEED = 50;
    static constexpr double STENCIL_WIDTH = 340;
    /// The game's own announcements cross this many times.
    static constexpr int ANNOUNCEMENT_REPEAT_TIMES = 5;
    static constexpr int ANNOUNCEMENT_TYPE = 0;
    static constexpr int Z_ORDER = 1000;
    static constexpr std::string_view NAME = "popup_horn";

    PopupHorn(Queue& queue, Layouts& layouts);

    /// Queues the record, and shows a banner on the running scene unless one is there.
    static void push(Queue& queue, Layouts& layouts, Director& director, const ChatContent& record);
    static void checkQueue(Queue& queue, Layouts& layouts, Director& director);

    /// Scrolls the next record across, or closes the banner when there is none.
    void beginScroll();

private:
    Queue& queue_;
    TextBox& label_;
};

} // namespace vz
