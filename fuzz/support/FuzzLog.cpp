/*
 * Either swaps spdlog's default logger for one with a null sink, or keeps it and lowers the level.
 */
#include "fuzz/support/FuzzLog.h"

#include <cstdlib>
#include <memory>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>
#include <string_view>

namespace fuzz {

void QuietLog() {
    const char* wanted = std::getenv("ORVANTA_FUZZ_LOG");
    if (wanted != nullptr && std::string_view(wanted) == "1") {
        spdlog::set_level(spdlog::level::trace);
        return;
    }
    auto logger = std::make_shared<spdlog::logger>("fuzz", std::make_shared<spdlog::sinks::null_sink_mt>());
    // A new logger starts at info and would skip debug and trace lines unformatted.
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));
}

} // namespace fuzz
