#pragma once

#include <memory>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sstream>
#include <string>

namespace engine::testing {

// Collects what is logged while it lives, so a test can check that a fault was reported.
class LogCapture {
public:
    LogCapture() : previous(spdlog::default_logger()) {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>(
            "capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(stream)));
    }
    ~LogCapture() { spdlog::set_default_logger(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return stream.str(); }

private:
    std::ostringstream stream;
    std::shared_ptr<spdlog::logger> previous;
};

} // namespace engine::testing
