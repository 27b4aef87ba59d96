// A world chat screen that has taken 2,000 lines: the median frame that takes one more line, and the median frame
// that scrolls the list by a finger's step, each drawn and shown. Prints "add MILLISECONDS" and "scroll MILLISECONDS".
#include "Bench.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "view/chat/SceneChat.h"

#include <functional>

namespace {

using namespace vz;
using namespace vz::bench;

constexpr int LINES = 2'000;
constexpr int WARM_UP = 30;
constexpr int FRAMES = 200;

ChatMessage line(int number) {
    ChatMessage made;
    made.uid = 1 + number % 3;
    made.time = 1'700'000'000 + number;
    made.head = 1 + number % 4;
    made.nick = fmt::format("Lord {}", number % 50);
    made.content = number % 5 == 0 ? "A longer line that runs on and wraps inside its bubble, as lords do at sea."
                                   : fmt::format("Line {} of the evening", number);
    return made;
}

double median(const std::function<void(int)>& frame) {
    return medianMs(WARM_UP, FRAMES, frame);
}

} // namespace

int main() {
    OfflineClient client("chat");
    Engine& engine = client.engine();
    engine.director().replace(std::make_unique<SceneChat>(*client, ChatRoom::world));
    engine.frame(FRAME);
    ChatProxy& chat = client->stores().chat();
    for (int number = 0; number < LINES; ++number) chat.addWorldChat(line(number));
    engine.frame(FRAME);

    int said = LINES;
    const double add = median([&](int) {
        chat.addWorldChat(line(said++));
        engine.frame(FRAME);
    });
    auto& list = dynamic_cast<ListView&>(*engine.director().runningScene()->find("list_chatWorld"));
    const double scroll = median([&](int number) {
        const Vec2 offset = list.contentOffset();
        list.setContentOffset({offset.x, offset.y + (number % 2 == 0 ? -40.0 : 40.0) * (number % 40 < 20 ? 1 : 3)});
        engine.frame(FRAME);
    });
    fmt::print("add {:.3f}\nscroll {:.3f}\n", add, scroll);
    return 0;
}
