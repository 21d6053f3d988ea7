#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { None, Seconds, Frame, Until };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> condition;
};

// A timed routine: a C++20 coroutine that a component hosts. It is created suspended; the
// host's StartRoutine runs its first step at once, and the frame loop resumes it after.
//
//     engine::Routine Blink() {
//         co_await engine::WaitForSeconds(0.5);
//         co_await engine::WaitOneFrame();
//     }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle); }
    // Hands over the coroutine to the runner; the Routine is empty afterwards.
    Handle Release();

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Awaitable that suspends the routine with a given wait.
struct RoutineAwaiter {
    RoutineWait wait;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Ends at the first frame whose scaled time is at least `seconds` after the frame in which the
// wait began; never in the frame it began.
inline RoutineAwaiter WaitForSeconds(double seconds) {
    return {{RoutineWait::Kind::Seconds, seconds, {}}};
}
inline RoutineAwaiter WaitOneFrame() {
    return {{RoutineWait::Kind::Frame, 0, {}}};
}
// Checked once per frame, from the next frame on.
inline RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

} // namespace engine
