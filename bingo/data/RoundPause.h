#pragma once

#include "bingo/data/GameState.h"

#include <bitset>

namespace BingoTime {

// Who holds a round paused. The video menu and the bonus-pool tip can be open at the same time;
// each holds the pause on its own, and play resumes only when neither does.
class RoundPause final {
public:
    enum class Holder { Menu, PoolTip };

    // A round in play stops; a round already stopped keeps the holder too. A round that has
    // not started or has ended is left as it is.
    void Hold(Holder who, GameState& state);
    // Play resumes once the last holder lets go.
    void Release(Holder who, GameState& state);
    // A new round starts with nobody holding it.
    void Clear() { m_Holders.reset(); }
    bool IsHeld() const { return m_Holders.any(); }

private:
    static constexpr std::size_t holderCount = 2;
    std::bitset<holderCount> m_Holders;
};

} // namespace BingoTime
