#pragma once

#include "core/Log.h"
#include "engine/base/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// The one TCP connection to the game server. It never blocks: connection attempts and reads run on timers of the
/// global scheduler, and the stream is cut into frames of a 2-byte big-endian length and the payload.
/// One object serves one connection; after a time-out or a close it is discarded.
class SocketTCP {
public:
    static constexpr double DEFAULT_TIMEOUT = 30;
    static constexpr double DEFAULT_POLL_INTERVAL = 0.1;
    static constexpr std::size_t MAX_PAYLOAD = 65535;

    enum class Event { timeout = 0, connect = 1, data = 2, close = 3 };
    using Handler = std::function<void(SocketTCP&)>;
    using DataHandler = std::function<void(SocketTCP&, std::string_view payload)>;

    SocketTCP(Scheduler& scheduler, Log& log);
    ~SocketTCP();
    SocketTCP(const SocketTCP&) = delete;
    SocketTCP& operator=(const SocketTCP&) = delete;

    /// Seconds without incoming bytes after which a connected link is closed, silently.
    void setTimeout(double seconds) { idleTimeout_ = seconds; }

    /// Starts connecting, unless connected or connecting already. The first attempt is made one interval from now;
    /// the host name is resolved off the main loop meanwhile.
    void connect(std::string host, std::uint16_t port, std::optional<double> connectTimeout = {},
                 double attemptInterval = 1);

    [[nodiscard]] bool isConnected() const { return connected_; }
    [[nodiscard]] bool isConnecting() const { return connecting_; }

    /// Sends one frame when connected; a payload too long for the length field is refused with a log line.
    void send(std::string_view payload);

    /// Closes the socket but leaves the flags: the next poll finds it closed and reports `close`.
    void close();

    /// An empty handler removes the kind's handler. The first data handler also starts the receive poll.
    void onTimeout(Handler handler) { timeoutHandler_ = std::move(handler); }
    void onConnect(Handler handler) { connectHandler_ = std::move(handler); }
    void onClose(Handler handler) { closeHandler_ = std::move(handler); }
    void onData(DataHandler handler, double pollInterval = DEFAULT_POLL_INTERVAL);

private:
    struct Network;

    void attempt(double elapsed);
    /// Whether the connection that the attempt began is already made.
    [[nodiscard]] bool completedAtOnce() const;
    void poll(double elapsed);
    void flush();
    void takeFrames();

    Scheduler& scheduler_;
    Log& log_;
    std::unique_ptr<Network> network_;
    double idleTimeout_ = DEFAULT_TIMEOUT;
    double connectTimeout_ = 0;
    double waited_ = 0;
    double idle_ = 0;
    bool connected_ = false;
    bool connecting_ = false;
    std::string received_;
    std::string unsent_;
    Handler timeoutHandler_;
    Handler connectHandler_;
    Handler closeHandler_;
    DataHandler dataHandler_;
    Subscription attempts_;
    Subscription polling_;
    /// Expires with the object, so that a loop can tell that a handler has discarded it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vz
