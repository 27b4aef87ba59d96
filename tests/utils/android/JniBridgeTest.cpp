/*
 * Checks JniBridge against a real Java VM: how arguments and results are converted, how failures
 * are reported, and when callbacks run. A call names its class, its method and the kind of result
 * it expects, and answers with a NativeResult whose ok flag tells whether it worked. Callbacks are
 * queued until deliver() runs them on the calling thread. The VM is shared by the whole process,
 * while each test has its own bridge and log.
 */
#include "utils/android/JniBridge.h"
#include "utils/android/JavaVm.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::HasSubstr;

class JniBridgeTest : public testing::Test {
protected:
    // Fetches the Java side's record of calls and empties it, so a second read shows only what
    // came since.
    std::string notes() { return bridge.call("com/tulmo/vazeroz/Probe", "notes", {}, NativeResultKind::text).text; }

    Log log;
    JniBridge bridge{log, javaVm()};
};

TEST_F(JniBridgeTest, CallsStaticMethodsWithTextsAndNumbers) {
    const NativeResult id = bridge.call("com/tulmo/vazeroz/PluginUtils", "getAndroidId", {}, NativeResultKind::text);
    EXPECT_TRUE(id.ok);
    EXPECT_EQ(id.text, "9774d56d682e549c");

    // The three arguments go over as two ints and a float, and the integer that comes back is 12 +
    // 30 = 42.
    const NativeResult sum = bridge.call("com/tulmo/vazeroz/Probe", "place", {12, 30, 2.5F}, NativeResultKind::integer);
    EXPECT_TRUE(sum.ok);
    EXPECT_EQ(sum.integer, 42);
    EXPECT_TRUE(bridge
                    .call("com/tulmo/vazeroz/FacebookPlugin", "initPlugin", {std::string("123456789012345")},
                          NativeResultKind::none)
                    .ok);
    EXPECT_EQ(notes(), "place 12 30 2.5\nFacebookPlugin.initPlugin 123456789012345\n");
}

TEST_F(JniBridgeTest, AFailedCallIsReportedAndTheNextOneWorks) {
    EXPECT_FALSE(bridge.call("com/tulmo/vazeroz/PluginUtils", "getDeviceId", {}, NativeResultKind::text).ok);
    EXPECT_FALSE(bridge.call("com/tulmo/vazeroz/Missing", "anything", {}, NativeResultKind::none).ok);
    // The class and the method exist, but one int doesn't match the three arguments that place
    // takes.
    EXPECT_FALSE(bridge.call("com/tulmo/vazeroz/Probe", "place", {1}, NativeResultKind::integer).ok);
    // JNI forbids most calls while a Java exception is pending, so this success shows that the
    // failures before it left none behind.
    EXPECT_TRUE(bridge.call("com/tulmo/vazeroz/PluginUtils", "getAndroidId", {}, NativeResultKind::text).ok);
}

TEST_F(JniBridgeTest, CallbacksFromOtherThreadsWaitForTheMainLoop) {
    std::vector<std::string> heard;
    // Holds the registration; cancelling it later ends the callback while the bridge lives on.
    Subscription callback;
    bridge.call("com/tulmo/vazeroz/PluginActivity", "registerPluginCallback",
                {NativeCallback{[&](std::string_view text) { heard.emplace_back(text); }}}, NativeResultKind::none,
                &callback);
    bridge.call("com/tulmo/vazeroz/FacebookPlugin", "login", {}, NativeResultKind::none);
    EXPECT_TRUE(heard.empty());
    bridge.deliver();
    EXPECT_EQ(heard, std::vector<std::string>{"FacebookPlugin.login|0|100200300"});

    // The second login then adds nothing, and the count stays at 1.
    callback.cancel();
    bridge.call("com/tulmo/vazeroz/FacebookPlugin", "login", {}, NativeResultKind::none);
    bridge.deliver();
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(JniBridgeTest, ABridgeThatIsGoneHearsNothing) {
    auto shortLived = std::make_unique<JniBridge>(log, javaVm());
    // No Subscription is passed, so destroying the bridge alone has to cut the callback off. The
    // login afterwards comes through another bridge, but on the Java side it would still find the
    // old registration.
    shortLived->call("com/tulmo/vazeroz/PluginActivity", "registerPluginCallback",
                     {NativeCallback{[](std::string_view) { FAIL(); }}}, NativeResultKind::none);
    shortLived.reset();
    bridge.call("com/tulmo/vazeroz/FacebookPlugin", "login", {}, NativeResultKind::none);
    bridge.deliver();
    EXPECT_THAT(notes(), testing::Not(HasSubstr("login")));
}

} // namespace
} // namespace vz
