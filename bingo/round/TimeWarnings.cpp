/*
 * Turns the seconds left on the clock into commands to start and stop sounds, which the caller has
 * to carry out. Three flags, true while a warning is armed, make most commands come out on a
 * crossing rather than on each call.
 */
#include "bingo/round/TimeWarnings.h"

#include "app/sound/SoundType.h"

namespace BingoTime {

std::vector<TimeWarnings::Command> TimeWarnings::Step(double secondsLeft) {
    std::vector<Command> commands;
    // Step never sets this flag back, so added time does not bring the one-shot again.
    if (secondsLeft < 15 && m_IsPlay15LastSound) {
        m_IsPlay15LastSound = false;
        commands.push_back({Action::PlayOnce, SoundType::last15});
    }
    if (secondsLeft < 10 && m_IsPlay10LastSound) {
        m_IsPlay10LastSound = false;
        commands.push_back({Action::StartLoop, SoundType::last10_1});
    } else if (secondsLeft >= 10 && !m_IsPlay10LastSound) {
        commands.push_back({Action::StopLoop, SoundType::last10_1});
        m_IsPlay10LastSound = true;
    }
    // A first reading of 4 yields the one-shot, start and stop of last10_1, then start of
    // last10_2.
    if (secondsLeft < 5 && m_IsPlay5LastSound) {
        m_IsPlay5LastSound = false;
        commands.push_back({Action::StopLoop, SoundType::last10_1});
        commands.push_back({Action::StartLoop, SoundType::last10_2});
    } else if (secondsLeft >= 5 && !m_IsPlay5LastSound) {
        commands.push_back({Action::StopLoop, SoundType::last10_2});
        m_IsPlay5LastSound = true;
    }
    if (secondsLeft < 0.1) {
        commands.push_back({Action::StopLoop, SoundType::last10_2});
    }
    return commands;
}

std::vector<TimeWarnings::Command> TimeWarnings::StopAll() {
    return {{Action::StopLoop, SoundType::last10_1}, {Action::StopLoop, SoundType::last10_2}};
}

} // namespace BingoTime
