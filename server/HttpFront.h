#pragma once

#include "server/AssetStore.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vz {

/// The HTTP side of the server, on loopback: the central gateway's calls and the asset server's files. It runs on
/// threads of its own; the gateway function is called on them.
class HttpFront {
public:
    static constexpr std::string_view GATEWAY_PATH = "/vazeroz-2017/center/gateway.php";
    static constexpr std::string_view ASSET_PATH = "/vazeroz-2017/assets/";

    using Gateway = std::function<std::string(std::string_view method, std::string_view data)>;

    HttpFront(const AssetStore& assets, Gateway gateway);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    /// Listens on the port, or a free one for 0; the port, or nothing when it is taken.
    [[nodiscard]] std::optional<int> bind(int port);
    /// Serves on threads of its own until `stop`, and is serving when this returns.
    void start();
    void stop();

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

} // namespace vz
