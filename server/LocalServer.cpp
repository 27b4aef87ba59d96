/*
 * Joins the HTTP front and the game link to one game. The callbacks of both enter it through
 * `withGame`, whose lock is not recursive, so code running on the game must not call `withGame`
 * again. `listen` has to succeed before `run`.
 */
#include "server/LocalServer.h"

namespace vz {

LocalServer::LocalServer(const Rules& rules, const ServerOptions& options, Clock clock, Log& log)
    : game_(rules, options, std::move(clock), log), assets_(options.assets, options.packagedAssets),
      http_(assets_,
            [this](std::string_view method, std::string_view data) {
                return withGame([&](Game& game) { return game.gateway(method, data); });
            }),
      link_({.receive =
                 [this](Game::LinkId link, std::string_view text) {
                     return withGame([&](Game& game) { return game.receive(link, text); });
                 },
             .closed = [this](Game::LinkId link) { withGame([&](Game& game) { game.closed(link); }); },
             .advance = [this] { return withGame([](Game& game) { return game.advance(); }); }}) {}

LocalServer::~LocalServer() {
    // The callbacks hold `this`, so both sides are stopped while the game and its lock still
    // exist.
    stop();
}

bool LocalServer::listen(int httpPort, int gamePort) {
    const auto http = http_.bind(httpPort);
    const auto game = link_.bind(gamePort);
    if (!http || !game) return false;
    httpPort_ = *http;
    gamePort_ = *game;
    // Set before HTTP starts, so that no gateway call can find the game without its address.
    withGame([&](Game& state) { state.setServer({"127.0.0.1", gamePort_}); });
    http_.start();
    return true;
}

void LocalServer::run() {
    link_.run();
}

void LocalServer::stop() {
    link_.stop();
    http_.stop();
}

} // namespace vz
