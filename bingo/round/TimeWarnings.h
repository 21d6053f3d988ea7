#pragma once

#include <string_view>
#include <vector>

namespace BingoTime {

// The last-seconds warnings of a speed round: a one-shot under 15 s, a loop under 10 s and a
// faster one under 5 s; added time that lifts the clock back stops a loop and re-arms it.
class TimeWarnings final {
public:
    enum class Action { PlayOnce, StartLoop, StopLoop };
    struct Command {
        Action action;
        std::string_view sound;
        bool operator==(const Command&) const = default;
    };

    // The sounds to start and stop with `secondsLeft` on the clock.
    std::vector<Command> Step(double secondsLeft);
    // The loops to stop when play stops or the screen goes.
    static std::vector<Command> StopAll();

    bool m_IsPlay15LastSound = true;
    bool m_IsPlay10LastSound = true;
    bool m_IsPlay5LastSound = true;
};

} // namespace BingoTime
