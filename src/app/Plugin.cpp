/*
 * Connects the game with its native Android classes and keeps the player's identity in the
 * key-value store. Calls go out through call(), which does nothing without a bridge; results come
 * back as text in receive(), which turns a social login into an event or a call of failed_. The
 * identity getters fill the store on first use, so later reads give the same value.
 */
#include "app/Plugin.h"

#include "app/Strings.h"

#include <fmt/format.h>

#include <charconv>
#include <random>

namespace vz {

namespace {

constexpr std::string_view PID_KEY = "plugin_pid";
constexpr std::string_view PF_KEY = "plugin_pf";
constexpr std::string_view PACKAGE = "com/tulmo/vazeroz/";

/// 128 bits from the system's own source of randomness, so that no two players share an identity and none can be
/// guessed.
std::string randomIdentity() {
    std::random_device system;
    std::string text;
    // Padding each word to eight digits keeps the length at 32 characters: 0x2a is written as
    // 0000002a.
    for (int word = 0; word < 4; ++word) text += fmt::format("{:08x}", system());
    return text;
}

} // namespace

// Keeps the length and shows two characters at each end: "abcdef" becomes "ab**ef". Up to four
// characters are starred whole, as the two ends would show all of them.
std::string masked(std::string_view secret) {
    if (secret.size() <= 4) return std::string(secret.size(), '*');
    return std::string(secret.substr(0, 2)) + std::string(secret.size() - 4, '*') +
           std::string(secret.substr(secret.size() - 2));
}

// The bridge is kept only on Android, so a null bridge_ is the one test the other methods need.
Plugin::Plugin(Log& log, KeyValueStore& store, EventBus& events, NativeBridge* bridge, Settings settings,
               std::function<void()> failed)
    : log_(log), store_(store), events_(events), bridge_(isAndroid(settings.platform) ? bridge : nullptr),
      settings_(std::move(settings)), failed_(std::move(failed)) {}

NativeResult Plugin::call(std::string_view className, std::string_view method, std::vector<NativeArgument> arguments,
                          NativeResultKind result) {
    if (!bridge_) return {};
    return bridge_->call(std::string(PACKAGE) + std::string(className), method, std::move(arguments), result);
}

void Plugin::init() {
    // Registered before the services start, so that their results find a receiver. The callback
    // holds this, so the plugin has to outlive its use by the native side.
    call("PluginActivity", "registerPluginCallback",
         {NativeCallback{[this](std::string_view text) { receive(text); }}});
    call("UmengPlugin", "initPlugin", {settings_.analyticsKey, std::string("android")});
    call("FacebookPlugin", "initPlugin", {settings_.socialAppId});
}

std::string Plugin::getPid() {
    std::string pid = store_.text(PID_KEY);
    if (pid.empty()) {
        // Stored at once, because defaultPid() may make a random identity that would differ on the
        // next call.
        pid = defaultPid();
        setPid(pid);
    }
    return pid;
}

int Plugin::getPf() {
    int pf = static_cast<int>(store_.integer(PF_KEY));
    // 0 means that nothing is stored yet. Off Android and iOS the default is 0 as well, so there
    // each call comes through here again.
    if (pf == 0) {
        pf = defaultPf();
        setPf(pf);
    }
    return pf;
}

void Plugin::setPid(const std::string& pid) {
    store_.setText(PID_KEY, pid);
}

void Plugin::setPf(int pf) {
    store_.setInteger(PF_KEY, pf);
}

std::string Plugin::defaultPid() {
    if (bridge_) {
        const NativeResult androidId = call("PluginUtils", "getAndroidId", {}, NativeResultKind::text);
        // An Android id of five characters or fewer is passed over for the device id, which only
        // has to be non-empty. If neither will do, a random identity is made.
        if (androidId.ok && androidId.text.size() > 5) return androidId.text;
        const NativeResult deviceId = call("PluginUtils", "getDeviceId", {}, NativeResultKind::text);
        if (deviceId.ok && !deviceId.text.empty()) return deviceId.text;
    }
    return randomIdentity();
}

int Plugin::defaultPf() const {
    if (isAndroid(settings_.platform)) return PLATFORM_ANDROID;
    if (isIos(settings_.platform)) return PLATFORM_IOS;
    return 0;
}

void Plugin::loginFacebook() {
    call("FacebookPlugin", "login");
}

void Plugin::logoutFacebook() {
    call("FacebookPlugin", "logout");
}

// "FacebookPlugin.login|0|12345678" is logged with the id as 12****78 and dispatched as a
// FacebookLogin. Texts of other methods are only logged.
void Plugin::receive(std::string_view text) {
    const std::vector<std::string_view> fields = split(text, '|');
    const bool login = !fields.empty() && fields[0] == "FacebookPlugin.login";
    log_.info("native callback: {}", login && fields.size() > 2
                                         ? fmt::format("{}|{}|{}", fields[0], fields[1], masked(fields[2]))
                                         : std::string(text));
    if (!login) return;
    // The code counts only as a number whole: "0x" is no success.
    int code = -1;
    // A login without a code field keeps -1, and so fails.
    if (fields.size() > 1) {
        const std::string_view written = fields[1];
        const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), code);
        if (error != std::errc{} || end != written.data() + written.size()) code = -1;
    }
    // A success that names no social id has nothing to bind, and fails as any other.
    if (code == CALLBACK_SUCCESS && fields.size() > 2) {
        events_.dispatch(FacebookLogin{std::string(fields[2])});
    } else {
        failed_();
    }
}

} // namespace vz
