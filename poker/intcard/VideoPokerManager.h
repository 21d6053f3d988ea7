#pragma once

#include "poker/rules/PokerSprite.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The card engine of the older video poker screens, on integer card codes (rank * 10 + suit code): the deck,
// card pictures, sorting, and the classifier of five codes into a hand code (0 to 10, 21 to 29 with wild
// cards). The live table's auto-hold sorts with SortPukers, so its exchange order is fixed.
class VideoPokerManager final {
public:
    using Comparer = std::function<bool(int, int)>;
    // Loads a picture by resource path and bundle name; the app points it at its resource loader.
    using AssetLoader =
        std::function<std::shared_ptr<const PokerSprite>(std::string_view path, std::string_view bundle)>;

    VideoPokerManager() = delete;

    static constexpr std::array<int, 1> jokerPukers{152};
    static constexpr std::array<int, 4> wildPukers{161, 162, 163, 164};
    static constexpr std::array<int, 5> wildAndJokerPukes{161, 162, 163, 164, 152};

    // Without a loader no picture is found, as for a missing resource.
    static AssetLoader assetLoader;

    static std::shared_ptr<const PokerSprite> GetPukerSprite(int puker);
    static std::string GetPukerSpritePath(int puker);
    // Suit code 1 "a", 2 "b", 3 "c", 4 "d"; anything else "".
    static std::string TypeToIndex(int type);
    // The 52 natural codes, built on first read; every read returns the same array.
    static const std::vector<int>& pukers();
    static std::vector<int> CreatePuker();
    static std::vector<int> CreateNumberPuker();

    // For i < j, swaps a[i] and a[j] whenever compreMath(a[i], a[j]) holds.
    static void SortPukers(std::span<int> pukers, const Comparer& compreMath);
    static void SortPukersNoTingYong(std::span<int> pukers);
    // Natural cards ascending first, then the wild cards.
    static void SortHaveTingYongPukers(std::span<int> pukers, std::span<const int> tingyong);

    // Natural hand code 0 to 9 of five codes; sorts them ascending in place.
    static int GetTypeTimes(std::span<int> pukers);
    // Hand code with the wild codes `tingyong`; sorts in place (wild cards last when there are any).
    static int GetTypeTimes(std::span<int> pukers, std::span<const int> tingyong);

    // The longest run of equal ranks minus one, and in `puker` the last card of that run.
    static int GetMaxSameCount(std::span<const int> pukers, int& puker);
    static int CheckHaveSameCount(std::span<const int> pukers, int sameCount, int samePuker);
    static int CheckNoSameCount(std::span<const int> pukers);
    static bool IsFullhouse(std::span<const int> pukers, int samePuker);
    static bool IsTwopairs(std::span<const int> pukers, int samePuker);
    // Five codes sorted ascending; `maxPuker` receives the top card of the straight.
    static bool IsStraight(std::span<const int> pukers, int& maxPuker);
    static bool IsFlush(std::span<const int> pukers);
    static int GetTingYongCount(std::span<const int> pukers, std::span<const int> tingyong);
    static int TingYongGetTypeTimes(std::span<int> sortedPukers, std::span<const int> tingyong,
                                    int tingyongCount);
    static std::vector<int> GetNoTingYongPukers(std::span<const int> sortedPukers, int tingyongCount);
    static int GetNowTimeByMangyTiongCount(std::span<const int> noTingYongPukers, int tingyongCount);
    static int GetHaveSameCountTimes(std::span<const int> noTingYongPukers, int maxSamCount,
                                     int tingyongCount);
    static int GetNoHaveSameCountTimes(std::span<const int> noTingYongPukers);
    // Natural cards of distinct ranks, sorted: a span of at most allPaiCount - 1, the Ace high or low.
    static bool IsStraight(std::span<const int> sortedPukers, size_t allPaiCount);
    static int GetNowTimeByTingYongCount(int nowtimes, int tingyongCount);

private:
    static bool IsTenOrHigher(int puker);
    static bool HasFiveCodes(std::span<const int> pukers);
};
