// A world chat screen that has taken 2,000 lines: the median frame that takes one more line, and the median frame
// that scrolls the list by a finger's step, each drawn and shown. Prints "add MILLISECONDS" and "scroll MILLISECONDS".
#include "boot/Boot.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "view/chat/SceneChat.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

using namespace vz;

constexpr int LINES = 2'000;
constexpr int WARM_UP = 30;
constexpr int FRAMES = 200;
constexpr double FRAME = 1.0 / 60;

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
    std::vector<double> times;
    for (int number = 0; number < WARM_UP + FRAMES; ++number) {
        const auto start = std::chrono::steady_clock::now();
        frame(number);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (number >= WARM_UP) times.push_back(took.count());
    }
    std::ranges::nth_element(times, times.begin() + FRAMES / 2);
    return times[FRAMES / 2];
}

} // namespace

int main() {
    Log log;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vazeroz-bench-chat-" + std::to_string(::getpid()));
    std::string error;
    auto client = makeClient(log, {{Platform::linux, "127.0.0.1:9", "127.0.0.1:9"}, data, {640, 960}}, nullptr, error);
    if (!client) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    Engine& engine = client->engine();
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
    client.reset();
    std::filesystem::remove_all(data);
    return 0;
}
