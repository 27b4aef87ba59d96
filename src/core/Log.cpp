/*
 * Formats log lines for the sink and remembers missing names and caught errors, which are kept
 * even when no sink is set. The path for a caught exception starts in `guard` and ends in `write`.
 */
#include "core/Log.h"

#include "core/CallTrace.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vz {

Log::Sink Log::standardError() {
    auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%T.%e %^%L%$ %v");
    // The sink holds a share of the logger, which keeps it alive as long as any copy of the sink.
    return [logger](Level level, std::string_view line) {
        // Indexed by the value of `Level`, so the order must match that enum.
        constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        logger->log(levels[static_cast<std::size_t>(level)], spdlog::string_view_t(line));
    };
}

void Log::reportMissing(const std::string& name, std::string_view reason) {
    // Only the name is compared: a second report with another reason stays silent.
    if (missing_.insert(name).second) warn("{}: {}", name, reason);
}

void Log::write(Level level, fmt::string_view format, fmt::format_args args) {
    if (sink_) sink_(level, fmt::vformat(format, args));
}

void Log::reportCaught() {
    // Taken first, since a further throw on this thread would replace the noted stack.
    const std::string trace = traceOfLastThrow();
    try {
        // Rethrows the current exception to learn its type, so this must run inside a catch block.
        throw;
    } catch (const std::exception& error) {
        errors_.emplace_back(error.what());
    } catch (...) {
        errors_.emplace_back("an exception of unknown type");
    }
    write(Level::error, "{}\n{}", fmt::make_format_args(errors_.back(), trace));
}

} // namespace vz
