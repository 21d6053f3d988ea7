/*
 * Turns the number of cards in a round into a total of bingo lines. GetBingoCount has
 * DoCompute_ModeStep pick the winning cards, then draws a line count for each winner. The pick
 * weighs two stored counters, cards dealt and winners so far, so the dealt counter is raised only
 * after the pick has read it. The random choices all pass through DrawBelow, which SetDraw can
 * redirect.
 */
#include "bingo/video/BingoCountManager.h"

#include "app/data/PrefsKeys.h"
#include "app/util/RandTools.h"
#include "bingo/data/Saturating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <spdlog/spdlog.h>

namespace BingoTime {

namespace {

// Lines by percent draw: below 2 four lines, below 5 three, below 20 two, below 74 one.
constexpr std::array<std::array<int, 2>, 4> linesBelowPercent{{{2, 4}, {5, 3}, {20, 2}, {74, 1}}};

// The owed winners are settled once they are this close to none.
constexpr float settledOwed = 0.0001f;

} // namespace

int BingoCountManager::ReadCounter(int stored, const char* name) {
    if (stored < 0) {
        spdlog::warn("The stored {} reads {}; it counts as 0", name, stored);
        return 0;
    }
    return stored;
}

int BingoCountManager::playTotalCardCount() {
    return ReadCounter(PrefsKeys::playTotalCardCountKey.Get(), "video bingo cards dealt");
}

void BingoCountManager::playTotalCardCount(int cards) {
    PrefsKeys::playTotalCardCountKey.Set(cards);
}

int BingoCountManager::playRewardCardCount() {
    return ReadCounter(PrefsKeys::playRewardCardCountKey.Get(), "video bingo winning cards");
}

void BingoCountManager::playRewardCardCount(int cards) {
    PrefsKeys::playRewardCardCountKey.Set(cards);
}

void BingoCountManager::SetDraw(Draw replacement) {
    draw = std::move(replacement);
}

// The clamp keeps the result in 0 to bound - 1 whatever the source returns, so takeOne can use it
// as an index. A bound of 0 also gives 0, so an empty list must be ruled out before the call.
int BingoCountManager::DrawBelow(int bound) {
    const int drawn = draw ? draw(bound) : RandTools::GetRandowInt32WithMax(bound, false);
    return std::clamp(drawn, 0, std::max(bound - 1, 0));
}

// The first row above the percent decides, so the table must stay in rising order: 1 gives four
// lines, 2 three, 19 two, 73 one. From 74 up no row matches, so a chosen winner still gets no line
// in 26 of the 100 percents.
int BingoCountManager::LinesForPercent(int percent) {
    for (const auto& [below, lines] : linesBelowPercent) {
        if (percent < below) {
            return lines;
        }
    }
    return 0;
}

std::vector<int> BingoCountManager::SelectCardWithBingo(int cardCount) {
    std::vector<int> winners;
    if (cardCount <= 0) {
        return winners;
    }
    const int total = playTotalCardCount();
    const int rewarded = playRewardCardCount();
    std::vector<int> candidates(static_cast<std::size_t>(cardCount));
    for (int i = 0; i < cardCount; ++i) {
        candidates[static_cast<std::size_t>(i)] = i;
    }
    // In single precision, as the long-run rate was tuned; the sum in float cannot overflow.
    float owed = expectReplay * (static_cast<float>(total) + static_cast<float>(cardCount)) -
                 static_cast<float>(rewarded);
    const auto takeOne = [&candidates, &winners] {
        const auto at = candidates.begin() + DrawBelow(static_cast<int>(candidates.size()));
        winners.push_back(*at);
        candidates.erase(at);
    };
    // While more than 1 is owed, a winner is taken for certain. Whatever remains, a debt of 1 or
    // less or a surplus below 0, gets one draw of 1 in 100 and ends the loop. With 10 dealt, 2
    // rewarded and 4 new cards, owed is 0.25 × 14 - 2 = 1.5: one sure winner, then the draw for
    // the 0.5.
    while (std::abs(owed) > settledOwed && !candidates.empty()) {
        if (owed > 1) {
            owed -= 1;
            takeOne();
        } else {
            owed = 0;
            if (DrawBelow(100) == 0) {
                takeOne();
            }
        }
    }
    for (int i = 0; i < cardCount; ++i) {
        if (std::ranges::find(winners, i) != winners.end()) {
            AddHitCount();
        }
    }
    return winners;
}

// The winner that brings the count to 60001 clears both counters, itself included; later winners
// of the same round count up from 0.
void BingoCountManager::AddHitCount() {
    const int rewarded = SaturatingAdd(playRewardCardCount(), 1);
    playRewardCardCount(rewarded);
    if (rewarded > maxRewardCardCount) {
        ClearData();
    }
}

void BingoCountManager::ClearData() {
    playTotalCardCount(0);
    playRewardCardCount(0);
}

std::vector<int> BingoCountManager::DoCompute_ModeStep(int cardCount) {
    std::vector<int> winners = SelectCardWithBingo(cardCount);
    if (cardCount > 0) {
        // Read after the selection: a reset during it restarts the total at this round's cards.
        playTotalCardCount(SaturatingAdd(playTotalCardCount(), cardCount));
    }
    return winners;
}

int BingoCountManager::GetBingoCount(int cardCount) {
    const std::vector<int> winners = DoCompute_ModeStep(cardCount);
    int lines = 0;
    for (int i = 0; i < cardCount; ++i) {
        if (std::ranges::find(winners, i) != winners.end()) {
            lines += LinesForPercent(DrawBelow(100));
        }
    }
    return lines;
}

} // namespace BingoTime
