// A folder of 1,000 reports: the median frame that opens its list, drawn and shown, with the pictures already
// loaded by an earlier opening. Prints "open MILLISECONDS".
#include "Bench.h"
#include "engine/scene/Director.h"
#include "view/mail/SceneMailSecond.h"

namespace {

using namespace vz;
using namespace vz::bench;

constexpr int MAILS = 1'000;
constexpr int WARM_UP = 10;
constexpr int OPENINGS = 60;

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
    OfflineClient client("mail");
    Engine& engine = client.engine();
    EmailProxy& mail = client->stores().mail();
    for (int number = 0; number < MAILS; ++number) mail.addMail(3, report(number));

    Scene* list = nullptr;
    const double open = openingMs(
        engine, WARM_UP, OPENINGS,
        [&] { list = &engine.director().push(std::make_unique<SceneMailSecond>(*client, 3)); },
        [&] { engine.director().close(*list); });
    fmt::print("open {:.3f}\n", open);
    return 0;
}
