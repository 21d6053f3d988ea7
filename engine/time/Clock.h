#pragma once

#include <cstdint>

namespace engine {

// Frame times are sums of steps, so they carry rounding (0.1 + 0.2 > 0.3). Every "at least S"
// and "more than S" comparison of times allows this much, so a boundary falls on the same frame
// however the steps add up.
inline constexpr double timeTolerance = 1e-9;

// The frame clock: scaled game time, frame time, time scale and real time, all in double
// precision so that long runs keep exact boundaries.
class Clock final {
public:
    // Starts a new frame that took `realDelta` seconds of real time.
    void BeginFrame(double realDelta);

    double Time() const { return time; }
    double DeltaTime() const { return deltaTime; }
    double UnscaledTime() const { return unscaledTime; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double TimeScale() const { return timeScale; }
    void SetTimeScale(double value);
    std::uint64_t FrameCount() const { return frameCount; }
    double FixedDeltaTime() const { return fixedDeltaTime; }
    void SetFixedDeltaTime(double value);

    // Consumes whole fixed steps accumulated by the frames so far, at most `maxSteps` of them.
    int TakeFixedSteps(int maxSteps);

private:
    double time = 0;
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedAccumulator = 0;
    std::uint64_t frameCount = 0;
};

// The running engine's clock, for game code. Reads zero when no engine runs.
struct Time final {
    static double Now();
    static double Delta();
    static double UnscaledNow();
    static double Scale();
    static void SetScale(double value);
    static std::uint64_t Frame();
    static void SetCurrent(Clock* clock);
};

} // namespace engine
