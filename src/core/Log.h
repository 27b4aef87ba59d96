#pragma once

#include <fmt/core.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

/// The diagnostic log, and the error hook that keeps the main loop going when a handler throws. One thread only.
class Log {
public:
    enum class Level { info, warning, error };
    using Sink = std::function<void(Level, std::string_view line)>;

    [[nodiscard]] static Sink standardError();

    /// Without a sink, lines are dropped; errors and missing things are still counted.
    explicit Log(Sink sink = {}) : sink_(std::move(sink)) {}

    /// Whether anybody reads the lines, so that costly listings can be skipped.
    [[nodiscard]] bool isRead() const { return static_cast<bool>(sink_); }

    template <class... Args>
    void info(fmt::format_string<const Args&...> format, const Args&... args) {
        write(Level::info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void warn(fmt::format_string<const Args&...> format, const Args&... args) {
        write(Level::warning, format, fmt::make_format_args(args...));
    }

    /// Reports, once, a file or a text id that was asked for and cannot be had.
    void reportMissing(const std::string& name, std::string_view reason = "not found");

    /// Runs a handler. What it throws is logged with the call trace of the throw, and goes no further.
    template <class Handler>
    void guard(Handler&& handler) {
        try {
            handler();
        } catch (...) {
            reportCaught();
        }
    }

    /// The messages of the errors that `guard` has caught.
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }
    [[nodiscard]] const std::set<std::string>& missing() const { return missing_; }

private:
    void write(Level level, fmt::string_view format, fmt::format_args args);
    void reportCaught();

    Sink sink_;
    std::vector<std::string> errors_;
    std::set<std::string> missing_;
};

} // namespace vz
