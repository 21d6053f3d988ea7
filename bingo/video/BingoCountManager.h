#pragma once

#include <functional>
#include <vector>

namespace BingoTime {

// Decides how many lines a video round's cards reach in total. It keeps, across runs, the cards
// dealt and the cards chosen to win, and picks this round's winners so that about one card in
// four wins over time; each winner then takes a number of lines by a fixed table of chances.
class BingoCountManager final {
public:
    // A uniform whole number of [0, bound).
    using Draw = std::function<int(int bound)>;

    BingoCountManager() = delete;

    static constexpr float expectReplay = 0.25f;
    // Past this many winners both counters start again from 0.
    static constexpr int maxRewardCardCount = 60000;

    static int playTotalCardCount();
    static void playTotalCardCount(int cards);
    static int playRewardCardCount();
    static void playRewardCardCount(int cards);

    // The round's target number of lines over all its cards.
    static int GetBingoCount(int cardCount);
    // The winners of this round; counts the round's cards as dealt.
    static std::vector<int> DoCompute_ModeStep(int cardCount);
    // Card indices in the order drawn.
    static std::vector<int> SelectCardWithBingo(int cardCount);
    static void AddHitCount();
    static void ClearData();
    // The lines a winning card takes for a percent draw of 0 to 99.
    static int LinesForPercent(int percent);

    // Replaces the cryptographic draws, for tests; an empty one restores them.
    static void SetDraw(Draw draw);

private:
    static int DrawBelow(int bound);
    static int ReadCounter(int stored, const char* name);

    static inline Draw draw;
};

} // namespace BingoTime
