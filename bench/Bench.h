#pragma once

// What the client's benchmarks share: a whole client on a data folder of its own, and the median of timed runs.

#include "boot/Boot.h"
#include "engine/scene/Director.h"
#include "view/base/Layer.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace vz::bench {

inline constexpr double FRAME = 1.0 / 60;

/// A client drawn offscreen whose link leads nowhere, on a scratch data folder that goes with it. A client that
/// cannot be made ends the run with the reason.
class OfflineClient {
public:
    explicit OfflineClient(std::string_view name, Size window = {640, 960})
        : data_(std::filesystem::temp_directory_path() /
                fmt::format("vazeroz-bench-{}-{}", name, static_cast<long>(::getpid()))) {
        std::string error;
        client_ = makeClient(log_, {{Platform::linux, "127.0.0.1:9", "127.0.0.1:9"}, data_, window}, nullptr, error);
        if (!client_) {
            fmt::print(stderr, "{}\n", error);
            std::exit(1);
        }
    }
    OfflineClient(const OfflineClient&) = delete;
    OfflineClient& operator=(const OfflineClient&) = delete;
    ~OfflineClient() {
        client_.reset();
        std::filesystem::remove_all(data_);
    }

    Client& operator*() { return *client_; }
    Client* operator->() { return client_.get(); }
    Engine& engine() { return client_->engine(); }

private:
    Log log_;
    std::filesystem::path data_;
    std::unique_ptr<Client> client_;
};

/// The median, in milliseconds, of `runs` calls of `timed` (given the call's number), after `warmUp` calls that
/// are not counted. `after` runs after each call, off the clock: it takes away what the call made.
inline double medianMs(int warmUp, int runs, const std::function<void(int)>& timed,
                       const std::function<void()>& after = {}) {
    std::vector<double> times;
    for (int number = 0; number < warmUp + runs; ++number) {
        const auto start = std::chrono::steady_clock::now();
        timed(number);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (number >= warmUp) times.push_back(took.count());
        if (after) after();
    }
    std::ranges::nth_element(times, times.begin() + runs / 2);
    return times[static_cast<std::size_t>(runs / 2)];
}

/// The median, in milliseconds, of the frames in which `open` builds a screen and draws it; `close` takes it away
/// again, in a frame off the clock.
inline double openingMs(Engine& engine, int warmUp, int runs, const std::function<void()>& open,
                        const std::function<void()>& close) {
    return medianMs(
        warmUp, runs,
        [&](int) {
            open();
            engine.frame(FRAME);
        },
        [&] {
            close();
            engine.frame(FRAME);
        });
}

/// How long screens, popups and sheets take to open on a client: each figure the median of the frames that build one
/// and draw it, taken away again between them.
class Openings {
public:
    Openings(Engine& engine, int warmUp, int runs) : engine_(engine), warmUp_(warmUp), runs_(runs) {}

    /// A full screen pushed over the running one.
    double screen(const std::function<std::unique_ptr<Scene>()>& make) {
        Director& director = engine_.director();
        return openingMs(
            engine_, warmUp_, runs_, [&] { director.push(make()); }, [&] { director.pop(); });
    }
    /// A popup over the running scene.
    double popup(const std::function<std::unique_ptr<Node>()>& make) {
        Node* shown = nullptr;
        return openingMs(
            engine_, warmUp_, runs_, [&] { shown = Layer::addSelf(engine_.director(), make()); },
            [&] { shown->removeFromParent(); });
    }
    /// A sheet that stands on the node, at the z-order that castle sheets take.
    double sheet(Node& on, const std::function<std::unique_ptr<Node>()>& make) {
        Node* shown = nullptr;
        return openingMs(
            engine_, warmUp_, runs_, [&] { shown = &on.addChild(make(), 3); }, [&] { shown->removeFromParent(); });
    }

private:
    Engine& engine_;
    int warmUp_;
    int runs_;
};

} // namespace vz::bench
