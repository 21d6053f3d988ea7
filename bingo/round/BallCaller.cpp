/*
 * Keeps a pool of uncalled balls and hands them out one at a time, refilling it with the full
 * range once it is empty. A call tries the scripted balls first, then up to maxRedraws weighted
 * draws, then a uniform pick among the free numbers. The draw helpers only propose a number; it
 * leaves the pool through Take, once it is known not to be in flight.
 */
#include "bingo/round/BallCaller.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace BingoTime {

namespace {

// floor(10 r) for r uniform in [0, 1], both ends possible.
int TenthOf(engine::Random& random) {
    // The result runs from 0 to 10, and 10 comes up only when Value returns exactly 1.
    return static_cast<int>(std::floor(10.0f * random.Value()));
}

int IndexOf(engine::Random& random, std::size_t count) {
    const auto n = static_cast<int>(count);
    // The remainder folds r = 1 back to index 0: with n = 5, floor(5.0) is 5, and 5 % 5 is 0. The
    // count must not be zero.
    return static_cast<int>(std::floor(random.Value() * static_cast<float>(n))) % n;
}

bool Contains(const std::vector<int>& list, int number) {
    return std::ranges::find(list, number) != list.end();
}

} // namespace

int BallCaller::GetNextNumber(const BallDrawInput& input, engine::Random& random) {
    if (m_CanUseNumber.empty()) {
        for (int n = firstBall; n <= lastBall; ++n) {
            m_CanUseNumber.push_back(n);
        }
    }
    if (const int fixed = TakeFixed(input); fixed != -1) {
        return fixed;
    }
    const auto free = [&input](int n) { return !Contains(input.inFlight, n); };
    // This test must come before the draws: it guarantees that freeNumbers below has an entry to
    // index.
    if (std::ranges::none_of(m_CanUseNumber, free)) {
        return -1;
    }
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        const int ball = DrawOnce(input, random);
        if (free(ball)) {
            Take(ball);
            return ball;
        }
    }
    // Bounded: after many draws into flight, a free number is taken uniformly.
    std::vector<int> freeNumbers;
    std::ranges::copy_if(m_CanUseNumber, std::back_inserter(freeNumbers), free);
    const int ball = freeNumbers[static_cast<std::size_t>(IndexOf(random, freeNumbers.size()))];
    Take(ball);
    return ball;
}

int BallCaller::TakeFixed(const BallDrawInput& input) {
    while (!fixedNext.empty()) {
        const int ball = fixedNext.front();
        // The ball leaves the queue whether or not it can be called, so a skipped one is not tried
        // again.
        fixedNext.erase(fixedNext.begin());
        if (InPool(ball) && !Contains(input.inFlight, ball)) {
            Take(ball);
            return ball;
        }
        spdlog::warn("The fixed ball {} is called already or in flight; it is skipped", ball);
    }
    return -1;
}

int BallCaller::DrawOnce(const BallDrawInput& input, engine::Random& random) {
    if (const int diamond = CallDiamonNumber(input, random); diamond != -1) {
        return diamond;
    }
    if (const int fromCard = CallNumberInCard(input, random); fromCard != -1) {
        return fromCard;
    }
    int ball = RandomGetNumber(random);
    // An off-schedule ball that a scanned card is waiting for is drawn again once. The second draw
    // stands even if it hits a card too.
    if (IsCallCardNumber(input, ball, random) != -1) {
        ball = RandomGetNumber(random);
    }
    return ball;
}

int BallCaller::CallDiamonNumber(const BallDrawInput& input, engine::Random& random) const {
    // TenthOf gives 0 to 3 for r below 0.4, so about four draws in ten may pick the diamond's
    // number.
    if (input.poolDiamondCount != 0 || m_CanUseNumber.empty() || TenthOf(random) > 3) {
        return -1;
    }
    if (input.diamondCellNumber && InPool(*input.diamondCellNumber)) {
        return *input.diamondCellNumber;
    }
    return -1;
}

int BallCaller::CallNumberInCard(const BallDrawInput& input, engine::Random& random) {
    const auto cards = static_cast<int>(input.pendingByCard.size());
    if (cards <= 0) {
        return -1;
    }
    // With three cards the step is the entry at index 2, which is 5, so every fifth counted draw
    // looks at a card. Draws settled by the diamond do not reach the counter.
    const int step = m_CallCarNumberStep[static_cast<std::size_t>(std::clamp(cards, 1, 6) - 1)];
    if (++m_ChangeBallNumberCount != step) {
        return -1;
    }
    m_ChangeBallNumberCount = 0;
    const int card = TenthOf(random) % cards;
    std::vector<int> candidates;
    std::ranges::copy_if(m_CanUseNumber, std::back_inserter(candidates), [&](int n) {
        return Contains(input.pendingByCard[static_cast<std::size_t>(card)], n);
    });
    if (candidates.empty()) {
        return -1;
    }
    return candidates[static_cast<std::size_t>(IndexOf(random, candidates.size()))];
}

int BallCaller::RandomGetNumber(engine::Random& random) const {
    return m_CanUseNumber[static_cast<std::size_t>(IndexOf(random, m_CanUseNumber.size()))];
}

int BallCaller::IsCallCardNumber(const BallDrawInput& input, int number, engine::Random& random) {
    const auto cards = input.pendingByCard.size();
    if (cards == 0) {
        return -1;
    }
    // The scan runs from a random card to the last one without wrapping round, so cards before the
    // start are not looked at.
    for (auto card = static_cast<std::size_t>(random.Range(0, static_cast<int>(cards))); card < cards;
         ++card) {
        if (Contains(input.pendingByCard[card], number)) {
            return static_cast<int>(card);
        }
    }
    return -1;
}

bool BallCaller::InPool(int number) const {
    return Contains(m_CanUseNumber, number);
}

void BallCaller::Take(int number) {
    if (const auto it = std::ranges::find(m_CanUseNumber, number); it != m_CanUseNumber.end()) {
        m_CanUseNumber.erase(it);
    }
}

} // namespace BingoTime
