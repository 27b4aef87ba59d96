#pragma once

#include "protocol/UserRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vz {

class Plugin;

/// What the gateway said of the account: the game server to connect to, the player and the social binding. It
/// outlives every login of the run; an account switch overwrites it.
class AccountProxy {
public:
    static constexpr int PLATFORM_FACEBOOK = 10;

    /// The plug-in keeps the device identity, which unbinding a device forgets.
    explicit AccountProxy(Plugin& plugin) : plugin_(&plugin) {}

    /// A gateway reply to a login or an account switch, taken in the order that a connection then relies on.
    void setData(const AccountInfo& info);
    void setKey(std::string key) { key_ = std::move(key); }
    void setServer(const AccountServer& server);
    void setUser(const AccountUser& user) { uid_ = user.uid; }
    /// The last binding of the social platform wins; without one there is no social id.
    void setPlatform(const std::vector<PlatformBinding>& platform);

    [[nodiscard]] const std::string& getKey() const { return key_; }
    [[nodiscard]] const std::string& getHost() const { return host_; }
    [[nodiscard]] int getPort() const { return port_; }
    [[nodiscard]] std::optional<std::int64_t> getUid() const { return uid_; }
    [[nodiscard]] const std::optional<std::string>& getFacebookId() const { return facebookId_; }

    void bind(const std::string& pid, int pf);
    /// Unbinding the device clears the stored identity, so that the next read takes the device's default again.
    void unbind(const std::string& pid, int pf);

private:
    Plugin* plugin_;
    std::string key_;
    std::string host_;
    int port_ = 0;
    std::optional<std::int64_t> uid_;
    std::optional<std::string> facebookId_;
};

} // namespace vz
