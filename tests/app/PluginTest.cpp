/*
 * Runs the plugin against a recording bridge in place of the native side. The fixture shares one
 * log, store, event bus and bridge among the plugins a test makes, so what one plugin stores is
 * there for the next. Calls to native code end up as text in the bridge's list, and the callback
 * handed over during init is kept so that a test can feed result strings back in. Their outcome
 * shows as events on the bus or in the count of failures.
 */
#include "app/Plugin.h"

#include "engine/platform/ScratchFolder.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

/// The native side as the game sees it: answers by method, and a record of what was called.
class StandInBridge : public NativeBridge {
public:
    std::map<std::string, NativeResult> answers;
    std::vector<std::string> calls;
    std::function<void(std::string_view)> callback;

    void deliver() override {}

protected:
    // Text arguments alone are added to the record, so the registration of the callback shows up
    // as a bare method name. A method without a prepared answer succeeds, which lets a test set up
    // just the answers it cares about.
    NativeResult callStatic(std::string_view className, std::string_view method, std::vector<NativeArgument> arguments,
                            NativeResultKind, Subscription*) override {
        std::string call = std::string(className) + "." + std::string(method);
        for (auto& argument : arguments) {
            if (auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
            if (auto* function = std::get_if<NativeCallback>(&argument)) callback = std::move(function->handler);
        }
        calls.push_back(call);
        const auto answer = answers.find(std::string(method));
        return answer == answers.end() ? NativeResult{true} : answer->second;
    }
};

class PluginTest : public testing::Test {
protected:
    Plugin make(Platform platform) {
        return Plugin(log, store, events, &bridge, {platform, "5a1b2c3d4e5f60718293a4b5", "123456789012345"},
                      [this] { ++failures; });
    }

    // Members are destroyed in reverse order: the log writes into lines and the store keeps its
    // data inside the folder, so both must be declared before their users.
    ScratchFolder folder;
    std::string lines;
    Log log{[this](Log::Level, std::string_view line) { lines += std::string(line) + "\n"; }};
    KeyValueStore store{log, folder / "store"};
    EventBus events{log};
    StandInBridge bridge;
    int failures = 0;
};

TEST_F(PluginTest, OnAndroidTheDeviceIdentityIsAskedForOnceAndKept) {
    bridge.answers["getAndroidId"] = {true, "9774d56d682e549c"};
    Plugin plugin = make(Platform::android);
    plugin.init();
    EXPECT_EQ(plugin.getPid(), "9774d56d682e549c");
    EXPECT_EQ(plugin.getPf(), Plugin::PLATFORM_ANDROID);
    // This second call must be answered without the bridge, since the list below holds a single
    // getAndroidId.
    EXPECT_EQ(plugin.getPid(), "9774d56d682e549c");
    EXPECT_THAT(bridge.calls, ElementsAre("com/tulmo/vazeroz/PluginActivity.registerPluginCallback",
                                          "com/tulmo/vazeroz/UmengPlugin.initPlugin 5a1b2c3d4e5f60718293a4b5 android",
                                          "com/tulmo/vazeroz/FacebookPlugin.initPlugin 123456789012345",
                                          "com/tulmo/vazeroz/PluginUtils.getAndroidId"));
}

// The native call succeeds here, yet its five characters are not accepted as an identity.
TEST_F(PluginTest, AShortAndroidIdGivesWayToTheDeviceId) {
    bridge.answers["getAndroidId"] = {true, "12345"};
    bridge.answers["getDeviceId"] = {true, "358240051111110"};
    EXPECT_EQ(make(Platform::android).getPid(), "358240051111110");
}

TEST_F(PluginTest, ElsewhereTheIdentityIsRandomAndNothingNativeIsCalled) {
    Plugin plugin = make(Platform::linux);
    plugin.init();
    const std::string pid = plugin.getPid();
    EXPECT_THAT(pid, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(plugin.getPid(), pid);
    EXPECT_EQ(plugin.getPf(), 0);
    EXPECT_TRUE(bridge.calls.empty());

    // Once the stored identity is wiped, a new plugin has to draw another one; two random values
    // of 32 hex digits do not meet in practice.
    store.setText("plugin_pid", "");
    EXPECT_NE(make(Platform::linux).getPid(), pid);
}

TEST_F(PluginTest, ResultStringsOfTheSocialLoginBecomeAnEventOrAToast) {
    Plugin plugin = make(Platform::android);
    plugin.init();
    std::vector<std::string> logins;
    const Subscription heard =
        events.subscribe<FacebookLogin>([&](const FacebookLogin& login) { logins.push_back(login.id); });
    // Seven strings give two logins and four failures, so one of them yields neither. The doubled
    // bar in the second string is skipped rather than read as an empty code, and "0x" does not
    // pass for the code 0.
    for (const char* text : {"FacebookPlugin.login|0|100200300", "FacebookPlugin.login||0|100200301",
                             "FacebookPlugin.login|2|", "FacebookPlugin.login", "FacebookPlugin.login|0x|100200302",
                             "FacebookPlugin.login|0", "UmengPlugin.event|0|x"}) {
        bridge.callback(text);
    }
    EXPECT_THAT(logins, ElementsAre("100200300", "100200301"));
    EXPECT_EQ(failures, 4);
    EXPECT_THAT(lines, Not(HasSubstr("100200300")));
}

} // namespace
} // namespace vz
