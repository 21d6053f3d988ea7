#pragma once

#include <string>

namespace engine {

// The outcome of one scripted step: whether it held and, when it did not, what was seen.
struct StepResult {
    bool ok = true;
    std::string message;

    explicit operator bool() const { return ok; }
    static StepResult Pass() { return {}; }
    static StepResult Fail(std::string why) { return {false, std::move(why)}; }
};

} // namespace engine
