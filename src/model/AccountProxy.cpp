/*
 * Copies a gateway reply into the fields that the getters hand out, and keeps the Facebook id in
 * step with later bind and unbind calls.
 */
#include "model/AccountProxy.h"

#include "app/Plugin.h"

namespace vz {

void AccountProxy::setData(const AccountInfo& info) {
    setKey(info.key);
    setServer(info.server);
    setUser(info.user);
    setPlatform(info.platform);
}

void AccountProxy::setServer(const AccountServer& server) {
    host_ = server.host;
    port_ = server.port;
}

void AccountProxy::setPlatform(const std::vector<PlatformBinding>& platform) {
    // Cleared first, so that a reply without such a binding drops the previous id.
    facebookId_.reset();
    for (const PlatformBinding& binding : platform) {
        if (binding.pf == PLATFORM_FACEBOOK) facebookId_ = binding.pid;
    }
}

void AccountProxy::bind(const std::string& pid, int pf) {
    if (pf == PLATFORM_FACEBOOK) facebookId_ = pid;
}

void AccountProxy::unbind(const std::string& /*pid*/, int pf) {
    if (pf == PLATFORM_FACEBOOK) {
        facebookId_.reset();
        return;
    }
    // Any other platform number counts as the device; the Facebook id stays.
    plugin_->setPid("");
    plugin_->setPf(0);
}

} // namespace vz
