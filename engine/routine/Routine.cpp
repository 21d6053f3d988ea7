/*
 * Gives a Routine sole ownership of its coroutine frame, passed on by moves or Release, and logs
 * what escapes a routine's body so that it never reaches the resumer.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <spdlog/spdlog.h>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        spdlog::error("A timed routine failed and was stopped: {}", e.what());
    } catch (...) {
        spdlog::error("A timed routine failed and was stopped");
    }
}

Routine::Routine(Routine&& other) noexcept : handle(other.Release()) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::Release() {
    // Leaves the handle null, so this destructor cannot destroy a frame that has another owner.
    return std::exchange(handle, {});
}

} // namespace engine
