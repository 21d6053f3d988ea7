/*
 * Each holder owns one bit: Hold sets it only once the state is Stop, and Release resumes play
 * when the last bit clears.
 */
#include "bingo/data/RoundPause.h"

namespace BingoTime {

void RoundPause::Hold(Holder who, GameState& state) {
    if (state == GameState::PlayIng) {
        state = GameState::Stop;
    }
    if (state == GameState::Stop) {
        m_Holders.set(static_cast<std::size_t>(who));
    }
}

void RoundPause::Release(Holder who, GameState& state) {
    m_Holders.reset(static_cast<std::size_t>(who));
    if (!IsHeld() && state == GameState::Stop) {
        state = GameState::PlayIng;
    }
}

} // namespace BingoTime
