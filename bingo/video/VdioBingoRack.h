#pragma once

#include <deque>
#include <optional>
#include <vector>

namespace BingoTime {

// The rack of the latest called balls, newest first, without a screen: where each ball moves
// when a new one joins, in what order, and which ball leaves once the rack is full. Balls are
// known by an id of the caller's choosing.
class VdioBingoRack final {
public:
    static constexpr int _containerMaxCount = 5;
    // The oldest ball moves first; each newer one this much later.
    static constexpr double moveStepDelay = 0.1;
    static constexpr double moveSeconds = 1;
    // A ball pushed out still slides one place on before it goes.
    static constexpr double removeDelay = 1;

    struct Move {
        int ball = 0;
        double delay = 0;
        // Places from the resting place, 0 nearest.
        int place = 0;
    };
    struct Added {
        std::vector<Move> moves;
        std::optional<int> removed;
    };

    Added AddBall(int ball);
    const std::deque<int>& Balls() const { return _ballContainer; }

private:
    std::deque<int> _ballContainer;
};

} // namespace BingoTime
