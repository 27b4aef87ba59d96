// The game-server link, from the bytes on the socket to the typed answer that a screen hears, against inflating
// and parsing the same frame alone: the link must add no more than half again. The answer is the one that the sea
// map asks for most, 200 objects around the view. The log is not read, so no listing is made.
#include "app/Request.h"
#include "protocol/Inflate.h"
#include "protocol/Wire.h"
#include "protocol/WorldMessages.h"

#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace {

using namespace vz;
using asio::ip::tcp;

/// A view's worth of objects: castles with their owners, cages with fish and resource points.
std::string objectsFrame() {
    GetWorldObjects::Answer answer{.x = 600, .y = 600, .range = 12};
    for (int i = 0; i < 200; ++i) {
        WorldObject object{.oid = 1401, .x = 588 + i % 25, .y = 588 + i / 25 * 3, .lv = 1 + i % 30, .value = 90000 + i};
        if (i % 3 == 0) {
            object.oid = 1100;
            object.size = 2;
            object.uid = 100000 + i;
            object.aid = 7 + i % 5;
            object.nick = fmt::format("Lord of the Isle {}", i);
            object.flag = i % 43;
            object.mid = 1767000000 + i;
        } else if (i % 3 == 1) {
            object.oid = 1300;
            object.uid = 200000 + i;
            object.fish = CageFish{3001 + i % 16, 1767000000 + i, 1767003600 + i};
        }
        answer.objects.push_back(std::move(object));
    }
    return deflate(encodeAnswer<GetWorldObjects>(answer, 1767000000));
}

void inflateAndParse(benchmark::State& state) {
    const std::string frame = objectsFrame();
    for (auto _ : state) {
        const auto text = inflate(frame, Request::MAX_MESSAGE);
        benchmark::DoNotOptimize(nlohmann::json::parse(*text));
    }
}

void socketToAnswer(benchmark::State& state) {
    Log log;
    Scheduler scheduler{log};
    EventBus events{log};
    HttpClient http{log};
    const TextTable texts;
    Request request{log,
                    scheduler,
                    events,
                    http,
                    texts,
                    "http://127.0.0.1:1",
                    {[](std::int64_t) {}, [](const Incoming&) {}, [](std::string_view) {}, [] {}, [] {}}};
    asio::io_context io;
    tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    acceptor.non_blocking(true);
    tcp::socket peer{io};
    request.connect("127.0.0.1", acceptor.local_endpoint().port(), [] {});
    for (int second = 0; second < 3 && !request.isConnected(); ++second) {
        scheduler.advance(1);
        asio::error_code pending;
        if (!peer.is_open()) acceptor.accept(peer, pending);
    }
    if (!request.isConnected()) return state.SkipWithError("the link did not come up");
    // As a game server does: each answer goes out at once, not held back until the last one is acknowledged.
    peer.set_option(tcp::no_delay(true));

    const std::string payload = objectsFrame();
    std::string frame{static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size() & 0xFF)};
    frame += payload;
    std::size_t heard = 0;
    const Subscription answers = listenTo<GetWorldObjects>(
        events, [&heard](const GetWorldObjects::Answer& answer) { heard += answer.objects.size(); });
    for (auto _ : state) {
        state.PauseTiming();
        asio::write(peer, asio::buffer(frame));
        const std::size_t before = heard;
        state.ResumeTiming();
        while (heard == before) scheduler.advance(SocketTCP::DEFAULT_POLL_INTERVAL);
    }
    if (heard != 200 * static_cast<std::size_t>(state.iterations())) state.SkipWithError("answers were lost");
}

} // namespace

BENCHMARK(inflateAndParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(socketToAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
