#pragma once

#include "app/Platform.h"
#include "core/Log.h"
#include "engine/base/EventBus.h"
#include "engine/platform/KeyValueStore.h"
#include "utils/NativeBridge.h"

#include <functional>
#include <string>

namespace vz {

/// The social network's login came back with this user id.
struct FacebookLogin {
    std::string id;
};

/// The client's side of the app's own native classes: analytics and social login started at launch, the device
/// identity with which the gateway knows this player, and the native side's result strings turned into events.
/// Off Android every native call is skipped.
class Plugin {
public:
    /// Identity kinds, as the gateway knows them.
    static constexpr int PLATFORM_ANDROID = 1;
    static constexpr int PLATFORM_IOS = 2;
    static constexpr int PLATFORM_FACEBOOK = 10;
    static constexpr int CALLBACK_SUCCESS = 0;

    struct Settings {
        Platform platform = Platform::linux;
        /// Given by the publisher: 24 hexadecimal digits, and 15 decimal digits.
        std::string analyticsKey;
        std::string socialAppId;
    };

    /// `bridge` may be null off Android. `failed` shows the toast of a social login that did not succeed.
    Plugin(Log& log, KeyValueStore& store, EventBus& events, NativeBridge* bridge, Settings settings,
           std::function<void()> failed);

    /// Registers the callback and starts both services, on Android.
    void init();

    /// The stored identity, made and stored on its first read.
    [[nodiscard]] std::string getPid();
    [[nodiscard]] int getPf();
    void setPid(const std::string& pid);
    void setPf(int pf);

    void loginFacebook();
    void logoutFacebook();

    /// One result string of the native side: "Class.method|code|data", empty fields dropped.
    void receive(std::string_view text);

private:
    [[nodiscard]] std::string defaultPid();
    [[nodiscard]] int defaultPf() const;
    NativeResult call(std::string_view className, std::string_view method, std::vector<NativeArgument> arguments = {},
                      NativeResultKind result = NativeResultKind::none);

    Log& log_;
    KeyValueStore& store_;
    EventBus& events_;
    NativeBridge* bridge_;
    Settings settings_;
    std::function<void()> failed_;
};

/// A social id, or any other secret that logs a player in, as a log line may show it.
[[nodiscard]] std::string masked(std::string_view secret);

} // namespace vz
