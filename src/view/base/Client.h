#pragma once

#include "app/Platform.h"
#include "app/Plugin.h"
#include "app/Request.h"
#include "config/Rules.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/base/EventBus.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetServices.h"
#include "model/Listener.h"
#include "model/PushEffects.h"
#include "model/StoreRequests.h"
#include "model/Stores.h"
#include "utils/NativeBridge.h"
#include "view/base/Screens.h"

#include <memory>
#include <string>

namespace vz {

class Director;
class MapView;

/// How this run of the client was started.
struct ClientSettings {
    Platform platform = Platform::linux;
    /// The gateway and asset host, "host" or "host:port".
    std::string gateway;
    /// What the desktop login form offers.
    std::string devHost;
    std::string analyticsKey;
    std::string socialAppId;
};

/// Everything of one run of the game: the engine, the tables, the link to the servers and the player's state.
/// Screens get it by reference; nothing of it is global, so two clients can run side by side.
class Client final : StoreRequests, PushEffects {
public:
    /// `bridge` is the native side on Android, and may be null elsewhere.
    Client(Log& log, std::unique_ptr<Engine> engine, ClientSettings settings, NativeBridge* bridge);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    /// What the screens above this floor show for the link and the native side.
    struct Hooks {
        std::function<void(std::string_view text)> toast;
        /// The alert whose buttons log in afresh.
        std::function<void()> linkLost;
        /// The alert of connection attempts that timed out.
        std::function<void()> connectFailed;
        /// The server asked for a fresh login: the alert that leads to it.
        std::function<void()> reconnect;
        std::function<void(std::string_view file)> playEffect;
        /// The player is logged in: the sea map takes the place of every screen.
        std::function<void()> enterWorld;
        /// The login scene takes the place of every screen: through the gateway, or straight to the game server of
        /// the account just switched to.
        std::function<void(bool switchingAccount)> logInAgain;
    };
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    void showToast(std::string_view text);
    void enterWorld();
    void logInAgain(bool switchingAccount);

    [[nodiscard]] Log& log() { return log_; }
    [[nodiscard]] Engine& engine() { return *engine_; }
    [[nodiscard]] Director& director();
    [[nodiscard]] const ClientSettings& settings() const { return settings_; }
    [[nodiscard]] Platform platform() const { return settings_.platform; }
    [[nodiscard]] const Rules& rules() const { return rules_; }
    [[nodiscard]] const TextTable& texts() const { return rules_.texts; }
    /// Screens, popups and rows from their layout files.
    [[nodiscard]] Layouts& layouts() { return layouts_; }
    [[nodiscard]] const WidgetServices& widgets() const { return widgets_; }
    /// What the screens' bases, alerts and toasts are made with.
    [[nodiscard]] Screens screens() { return {director(), layouts_, widgets_, engine_->audio(), platform()}; }
    /// Server messages and the game's own events.
    [[nodiscard]] EventBus& events() { return events_; }
    [[nodiscard]] Request& request() { return request_; }
    [[nodiscard]] Plugin& plugin() { return plugin_; }
    /// The player's state, as the server last told it.
    [[nodiscard]] Stores& stores() { return stores_; }
    [[nodiscard]] NativeBridge* nativeBridge() { return bridge_; }
    /// The sea map while the world scene lives, else null.
    [[nodiscard]] MapView* map() { return map_; }
    void setMap(MapView* map) { map_ = map; }

private:
    void send(const GetWorldPoint& command) override { request_.send(command); }
    void send(const GetWorldChats& command) override { request_.send(command); }
    void send(const GetAllianceChats& command) override { request_.send(command); }
    void playEffect(std::string_view file) override;
    void popToWorld() override;
    void reconnect() override;

    Log& log_;
    std::unique_ptr<Engine> engine_;
    ClientSettings settings_;
    NativeBridge* bridge_;
    MapView* map_ = nullptr;
    Hooks hooks_;
    Rules rules_;
    WidgetServices widgets_;
    Layouts layouts_;
    EventBus events_;
    Request request_;
    Plugin plugin_;
    Stores stores_;
    Listener listener_;
    /// Hands what the native side sent to the main loop, once a frame.
    Subscription nativeDelivery_;
};

} // namespace vz
