// A folder of 1,000 reports: the median frame that opens its list, drawn and shown, with the pictures already
// loaded by an earlier opening. Prints "open MILLISECONDS".
#include "boot/Boot.h"
#include "engine/scene/Director.h"
#include "view/mail/SceneMailSecond.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

namespace {

using namespace vz;

constexpr int MAILS = 1'000;
constexpr int WARM_UP = 10;
constexpr int OPENINGS = 60;
constexpr double FRAME = 1.0 / 60;

MailRecord report(int number) {
    MailRecord mail{.id = number + 1, .type = 3, .sub_type = 301 + number % 13, .time = 1'700'000'000 - number};
    mail.read_status = number % 3 == 0 ? 0 : 1;
    mail.title = {.kill = number * 7,
                  .lost = number,
                  .aid = number % 4,
                  .nick = fmt::format("Lord {}", number % 50),
                  .army = 1200 + number,
                  .resource = 250'000 + number * 31};
    if (number % 7 == 0) mail.title.buff = {{77}};
    return mail;
}

} // namespace

int main() {
    Log log;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vazeroz-bench-mail-" + std::to_string(::getpid()));
    std::string error;
    auto client = makeClient(log, {{Platform::linux, "127.0.0.1:9", "127.0.0.1:9"}, data, {640, 960}}, nullptr, error);
    if (!client) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    Engine& engine = client->engine();
    EmailProxy& mail = client->stores().mail();
    for (int number = 0; number < MAILS; ++number) mail.addMail(3, report(number));

    std::vector<double> times;
    for (int opening = 0; opening < WARM_UP + OPENINGS; ++opening) {
        const auto start = std::chrono::steady_clock::now();
        auto& list = engine.director().push(std::make_unique<SceneMailSecond>(*client, 3));
        engine.frame(FRAME);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (opening >= WARM_UP) times.push_back(took.count());
        engine.director().close(list);
        engine.frame(FRAME);
    }
    std::ranges::nth_element(times, times.begin() + OPENINGS / 2);
    fmt::print("open {:.3f}\n", times[OPENINGS / 2]);
    client.reset();
    std::filesystem::remove_all(data);
    return 0;
}
