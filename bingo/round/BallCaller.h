#pragma once

#include "engine/random/Random.h"

#include <array>
#include <optional>
#include <vector>

namespace BingoTime {

// What the ball draw looks at on the cards of the round.
struct BallDrawInput {
    // Each card's numbers not yet daubed, in card order.
    std::vector<std::vector<int>> pendingByCard;
    // The number of the first cell that holds a Diamond item, over all cards.
    std::optional<int> diamondCellNumber;
    // Diamonds collected in the level's bonus pool.
    int poolDiamondCount = 0;
    // Numbers whose cell a power-up icon is flying to; they must not be called yet.
    std::vector<int> inFlight;
};

// Chooses the balls of a speed round: one pass through 1 to 75 without repeats, the round's
// Diamond cell favoured while the pool has no diamond, a card's number every few calls, and
// numbers in flight held back.
class BallCaller final {
public:
    static constexpr int firstBall = 1;
    static constexpr int lastBall = 75;
    // Every how many counted calls a ball comes from a card, by card count - 1.
    static constexpr std::array<int, 6> m_CallCarNumberStep{9, 6, 5, 4, 4, 4};
    // Draws that may land in flight before the draw takes a free number directly.
    static constexpr int maxRedraws = 64;

    // The next ball, taken out of the pool; -1 when every pool number is in flight. The numbers
    // of fixedNext come first, each while it is in the pool and not in flight.
    int GetNextNumber(const BallDrawInput& input, engine::Random& random);

    std::vector<int> m_CanUseNumber;
    // Balls called next, in order, before any drawn one; empty in a normal game. A scripted test
    // sets it to play known calls.
    std::vector<int> fixedNext;
    int m_ChangeBallNumberCount = 0;

private:
    int TakeFixed(const BallDrawInput& input);
    int DrawOnce(const BallDrawInput& input, engine::Random& random);
    int CallDiamonNumber(const BallDrawInput& input, engine::Random& random) const;
    int CallNumberInCard(const BallDrawInput& input, engine::Random& random);
    int RandomGetNumber(engine::Random& random) const;
    static int IsCallCardNumber(const BallDrawInput& input, int number, engine::Random& random);
    bool InPool(int number) const;
    void Take(int number);
};

} // namespace BingoTime
