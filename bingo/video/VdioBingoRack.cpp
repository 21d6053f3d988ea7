/*
 * Puts each new ball at the front of the rack and plans where the balls slide.
 */
#include "bingo/video/VdioBingoRack.h"

namespace BingoTime {

VdioBingoRack::Added VdioBingoRack::AddBall(int ball) {
    _ballContainer.push_front(ball);
    Added added;
    const int count = static_cast<int>(_ballContainer.size());
    for (int i = 0; i < count; ++i) {
        // With three balls the delays are 0.2, 0.1 and 0, newest to oldest.
        added.moves.push_back(
            {_ballContainer[static_cast<std::size_t>(i)], (count - 1 - i) * moveStepDelay, i});
    }
    // The sixth ball's push leaves the oldest a move to place 5.
    if (count > _containerMaxCount) {
        added.removed = _ballContainer.back();
        _ballContainer.pop_back();
    }
    return added;
}

} // namespace BingoTime
