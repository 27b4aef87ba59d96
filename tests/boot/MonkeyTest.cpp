#include "Pilot.h"
#include "boot/Boot.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "protocol/MessageTable.h"
#include "support/LinkProxy.h"
#include "support/ServerProcess.h"
#include "view/world/SceneWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <random>

namespace vz::test {
namespace {

using Json = nlohmann::json;

/// A number from the environment, or the default.
std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : fallback;
}

/// Mangles real frames: fields dropped, of another kind, or at the extremes, and now and then another method's name.
class FrameMangler {
public:
    explicit FrameMangler(std::mt19937_64& chance) : chance_(chance) {}

    std::string mangle(const std::string& original) {
        Json frame = Json::parse(original, nullptr, false);
        if (!frame.is_object()) return original;
        if (pick(5) == 0) frame["_method"] = methods_[pick(methods_.size())];
        for (std::size_t times = 1 + pick(3); times > 0; --times) mangleSomewhere(frame, 0);
        return frame.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    /// Text that is no message at all.
    std::string garbage() {
        static constexpr const char* TEXTS[] = {"",
                                                "not json",
                                                "[]",
                                                "{}",
                                                "{\"_method\":",
                                                "{\"_method\":7}",
                                                "{\"_method\":\"World.getObjects\",\"code\":\"x\"}"};
        return TEXTS[pick(std::size(TEXTS))];
    }

private:
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(chance_); }

    Json badValue() {
        switch (pick(14)) {
        case 0: return nullptr;
        case 1: return "";
        case 2: return "12abc";
        case 3: return -1;
        case 4: return 0;
        case 5: return std::numeric_limits<std::int64_t>::max();
        case 6: return std::numeric_limits<std::int64_t>::min();
        case 7: return 1e300;
        case 8: return -0.5;
        case 9: return true;
        case 10: return Json::array();
        case 11: return Json::object();
        case 12: return std::string(60000, 'W');
        default: {
            Json deep = 1;
            for (int level = 0; level < 80; ++level) deep = Json::array({deep});
            return deep;
        }
        }
    }

    void mangleSomewhere(Json& value, int depth) {
        const bool container = value.is_object() || value.is_array();
        if (!container || value.empty() || depth > 6) {
            value = badValue();
            return;
        }
        const std::size_t at = pick(value.size());
        auto child = value.begin();
        std::advance(child, static_cast<std::ptrdiff_t>(at));
        switch (pick(4)) {
        case 0:
            if (value.is_object()) {
                if (child.key() != "_method") value.erase(child);
            } else {
                value.erase(at);
            }
            return;
        case 1:
            if (!value.is_object() || child.key() != "_method") *child = badValue();
            return;
        default: mangleSomewhere(*child, depth + 1);
        }
    }

    std::mt19937_64& chance_;
    std::vector<std::string_view> methods_ = MessageTable(MessageTable::Side::client).methods();
};

/// A player who taps, drags, types and presses back at random, whichever screen is up, on a link that is now and
/// then cut, stalled or split into single bytes, with mangled copies of the server's real frames slipped in. It is
/// seeded, so that a failure repeats: `VAZEROZ_ABUSE_STEPS` and `VAZEROZ_ABUSE_SEED` make a run longer or another.
class Monkey : public testing::Test {
protected:
    static constexpr Size WINDOW{640, 960};

    void play() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        const Options options{{Platform::windows, server.gateway(), proxy.address()}, folder / "data", WINDOW};
        client = makeClient(log, options, nullptr, error);
        ASSERT_TRUE(client) << error;
        Client::Hooks hooks = screenHooks(*client);
        hooks.enterWorld = [this, enter = hooks.enterWorld] {
            ++worldsEntered;
            enter();
        };
        client->setHooks(hooks);
        pilot.emplace(client->engine(), Pilot::Hooks{});
        start(*client);
    }

    /// Through the desktop form, as the lord 424242 by the proxy: the monkey may have left anything in the form.
    bool logIn() {
        if (!client) return false;
        const int before = worldsEntered;
        for (double waited = 0; waited < 10 && !pilot->find("btn_login"); waited += 0.1) pilot->wait(0.1);
        if (!(pilot->tap("field_uid") && pilot->type("424242"))) return false;
        if (!(pilot->tap("field_host") && pilot->type(proxy.address()))) return false;
        if (!pilot->tap("btn_login")) return false;
        for (double waited = 0; waited < 20 && worldsEntered == before; waited += 0.1) pilot->wait(0.1);
        pilot->wait(Pilot::FRAME);
        return worldsEntered > before;
    }

    void restartAndLogIn() {
        proxy.setMode(LinkProxy::Mode::pass);
        pilot.reset();
        client.reset();
        play();
        EXPECT_TRUE(logIn()) << "a restarted client logs in";
        EXPECT_NE(dynamic_cast<SceneWorld*>(client->director().runningScene()), nullptr);
        EXPECT_EQ(log.errors(), std::vector<std::string>{});
    }

    void step() {
        shakeTheLink();
        // The form that logs in again is filled in as a player would, so that the play goes on in the game; on a
        // link held back at that moment it may fail, and comes back.
        if (pilot->find("btn_login")) {
            logIn();
            return;
        }
        const auto point = [this] {
            return Vec2{std::uniform_real_distribution<double>(0, WINDOW.width)(chance),
                        std::uniform_real_distribution<double>(0, WINDOW.height)(chance)};
        };
        static constexpr const char* TYPED[] = {"12",  "Ahoy, Lord!",   "-7",       "99999999999999999999", "0.5",
                                                "abc", "<b>%s{}</b>\n", "海賊の王", "\xff\xfe\x80"};
        const int roll = std::uniform_int_distribution(0, 99)(chance);
        if (roll < 50) {
            pilot->tap(point());
        } else if (roll < 60) {
            pilot->drag(point(), point());
        } else if (roll < 68) {
            if (!pilot->type(TYPED[std::uniform_int_distribution<std::size_t>(0, std::size(TYPED) - 1)(chance)])) {
                pilot->tap(point());
            }
        } else if (roll < 74) {
            pilot->press(roll < 72 ? Key::back : Key::enter);
        } else if (roll < 90) {
            slipInAMessage();
        } else {
            pilot->wait(std::uniform_real_distribution(0.1, 3.0)(chance));
        }
        pilot->wait(Pilot::FRAME * 3);
    }

    /// A mangled copy of a frame the server sent lately, or now and then no message at all.
    void slipInAMessage() {
        const std::vector<std::string> heard = proxy.heard();
        if (heard.empty() || std::uniform_int_distribution(0, 19)(chance) == 0) return proxy.inject(mangler.garbage());
        proxy.inject(mangler.mangle(heard[std::uniform_int_distribution<std::size_t>(0, heard.size() - 1)(chance)]));
    }

    /// Now and then the link is cut, or held back or split for a while.
    void shakeTheLink() {
        if (troubleLeft > 0 && --troubleLeft == 0) proxy.setMode(LinkProxy::Mode::pass);
        const int roll = std::uniform_int_distribution(0, 299)(chance);
        if (roll == 0) proxy.cut();
        if (troubleLeft == 0 && (roll == 1 || roll == 2)) {
            proxy.setMode(roll == 1 ? LinkProxy::Mode::stall : LinkProxy::Mode::split);
            troubleLeft = std::uniform_int_distribution(5, 60)(chance);
        }
    }

    ScratchFolder folder;
    ServerProcess server{"--start veteran"};
    LinkProxy proxy{server.gamePort()};
    Log log;
    std::unique_ptr<Client> client;
    std::optional<Pilot> pilot;
    std::mt19937_64 chance{setting("VAZEROZ_ABUSE_SEED", 20261229)};
    FrameMangler mangler{chance};
    int worldsEntered = 0;
    int troubleLeft = 0;
};

TEST_F(Monkey, HearsMangledMessagesOfEveryMethodWhicheverScreenIsUp) {
    play();
    ASSERT_TRUE(logIn());
    const std::uint64_t messages = setting("VAZEROZ_ABUSE_MESSAGES", 2000);
    for (std::uint64_t sent = 0; sent < messages && log.errors().empty(); ++sent) {
        slipInAMessage();
        // The screens change meanwhile.
        if (sent % 8 == 7) {
            step();
        } else {
            pilot->wait(Pilot::FRAME);
        }
    }
    EXPECT_EQ(log.errors(), std::vector<std::string>{}) << "seed " << setting("VAZEROZ_ABUSE_SEED", 20261229);
    restartAndLogIn();
}

TEST_F(Monkey, PlaysOnAShakyLinkWithoutAnErrorAndARestartedClientLogsIn) {
    play();
    ASSERT_TRUE(logIn());

    const std::uint64_t steps = setting("VAZEROZ_ABUSE_STEPS", 1500);
    for (std::uint64_t done = 0; done < steps && log.errors().empty(); ++done) step();
    EXPECT_EQ(log.errors(), std::vector<std::string>{}) << "seed " << setting("VAZEROZ_ABUSE_SEED", 20261229);

    restartAndLogIn();
}

} // namespace
} // namespace vz::test
