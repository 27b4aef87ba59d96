#include "server/HttpFront.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace vz {

struct HttpFront::Server {
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> finished = false;
};

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t WORKERS = 32;

/// "method=...&data=...", the data being JSON text as it stands, without URL encoding.
std::optional<std::pair<std::string_view, std::string_view>> readForm(std::string_view body) {
    constexpr std::string_view method = "method=";
    constexpr std::string_view data = "&data=";
    if (!body.starts_with(method)) return std::nullopt;
    const std::size_t split = body.find(data);
    if (split == std::string_view::npos) return std::nullopt;
    return std::pair{body.substr(method.size(), split - method.size()), body.substr(split + data.size())};
}

} // namespace

HttpFront::HttpFront(const AssetStore& assets, Gateway gateway) : server_(std::make_unique<Server>()) {
    httplib::Server& http = server_->http;
    // A connection holds its worker while it is kept alive, and an update fetches twenty files at once: with fewer
    // workers than that, the rest of a batch would wait for idle connections to time out.
    http.new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    http.Post(std::string(GATEWAY_PATH),
              [gateway = std::move(gateway)](const httplib::Request& request, httplib::Response& response) {
                  const auto form = readForm(request.body);
                  if (!form) {
                      response.status = 400;
                      return;
                  }
                  response.set_content(gateway(form->first, form->second), "application/json");
              });
    http.Get(std::string(ASSET_PATH) + "(.*)", [&assets](const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.matches[1];
        if (path == "version.lua") return response.set_content(assets.versionFile(), "text/plain");
        if (path == "project.lua") return response.set_content(assets.manifestFile(), "text/plain");
        if (!assets::isSafePath(path)) {
            response.status = 403;
            return;
        }
        const auto file = assets.file(path);
        if (!file) {
            response.status = 404;
            return;
        }
        response.set_content(*file, "application/octet-stream");
    });
}

HttpFront::~HttpFront() {
    stop();
}

std::optional<int> HttpFront::bind(int port) {
    httplib::Server& http = server_->http;
    if (port == 0) {
        const int bound = http.bind_to_any_port(LOOPBACK);
        return bound > 0 ? std::optional(bound) : std::nullopt;
    }
    return http.bind_to_port(LOOPBACK, port) ? std::optional(port) : std::nullopt;
}

void HttpFront::start() {
    Server& server = *server_;
    server.thread = std::thread([&server] {
        server.http.listen_after_bind();
        server.finished = true;
    });
    // A stop that came before the listening began would be lost.
    while (!server.http.is_running() && !server.finished) std::this_thread::yield();
}

void HttpFront::stop() {
    server_->http.stop();
    if (server_->thread.joinable()) server_->thread.join();
}

} // namespace vz
