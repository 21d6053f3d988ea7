/*
 * Classifies five integer card codes into a hand code, and also builds the deck, picture paths and
 * in-place sorts. Once its size is checked, a hand without wild cards is sorted and judged by its
 * longest run of equal ranks; otherwise the wild cards are sorted to the end and the natural ones
 * judged by what the wild ones can add. The run and straight checks depend on those sorts having
 * been done first.
 */
#include "poker/intcard/VideoPokerManager.h"

#include "poker/rules/PukerExtent.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

namespace {

constexpr int HandSize = 5;
constexpr int AceRank = 1;
constexpr int TenRank = 10;
constexpr int KingRank = 13;
// An Ace counted above the King when a wild straight is measured from the top.
constexpr int HighAceCode = 141;

int Rank(int puker) {
    return PukerExtent::GetPukerIndex(puker);
}

bool Contains(std::span<const int> codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

} // namespace

VideoPokerManager::AssetLoader VideoPokerManager::assetLoader;

std::string VideoPokerManager::GetPukerSpritePath(int puker) {
    return "Sprite/VideoPoker/Poker/" + std::to_string(Rank(puker)) + "_" +
           TypeToIndex(PukerExtent::GetPukerType(puker));
}

std::shared_ptr<const PokerSprite> VideoPokerManager::GetPukerSprite(int puker) {
    return assetLoader ? assetLoader(GetPukerSpritePath(puker), "puker") : nullptr;
}

std::string VideoPokerManager::TypeToIndex(int type) {
    switch (type) {
    case 1:
        return "a";
    case 2:
        return "b";
    case 3:
        return "c";
    case 4:
        return "d";
    default:
        return "";
    }
}

const std::vector<int>& VideoPokerManager::pukers() {
    static const std::vector<int> deck = CreatePuker();
    return deck;
}

std::vector<int> VideoPokerManager::CreatePuker() {
    return CreateNumberPuker();
}

std::vector<int> VideoPokerManager::CreateNumberPuker() {
    std::vector<int> codes;
    for (int rank = AceRank; rank <= KingRank; ++rank) {
        for (int suit = 1; suit <= 4; ++suit) {
            codes.push_back(rank * 10 + suit);
        }
    }
    return codes;
}

void VideoPokerManager::SortPukers(std::span<int> pukers, const Comparer& compreMath) {
    if (!compreMath) {
        spdlog::warn("SortPukers was given no comparer; the cards keep their order");
        return;
    }
    for (size_t i = 0; i + 1 < pukers.size(); ++i) {
        for (size_t j = i + 1; j < pukers.size(); ++j) {
            if (compreMath(pukers[i], pukers[j])) {
                std::swap(pukers[i], pukers[j]);
            }
        }
    }
}

void VideoPokerManager::SortPukersNoTingYong(std::span<int> pukers) {
    SortPukers(pukers, [](int a, int b) { return a > b; });
}

void VideoPokerManager::SortHaveTingYongPukers(std::span<int> pukers, std::span<const int> tingyong) {
    SortPukers(pukers, [tingyong](int a, int b) {
        // A wild card yields its slot to anything, another wild card included, so natural cards
        // move forward. Two wild cards answer true both ways, which std::sort does not allow but
        // SortPukers tolerates.
        return Contains(tingyong, a) || (!Contains(tingyong, b) && a > b);
    });
}

// Runs before any sorting, so a hand of the wrong size keeps its order and scores 0.
bool VideoPokerManager::HasFiveCodes(std::span<const int> pukers) {
    if (pukers.size() != HandSize) {
        spdlog::error("A hand of {} card codes was classified; only five-card hands win", pukers.size());
        return false;
    }
    return true;
}

bool VideoPokerManager::IsTenOrHigher(int puker) {
    const int rank = Rank(puker);
    return rank == AceRank || (rank >= TenRank && rank <= KingRank);
}

int VideoPokerManager::GetTypeTimes(std::span<int> pukers) {
    if (!HasFiveCodes(pukers)) {
        return 0;
    }
    SortPukersNoTingYong(pukers);
    int card = 0;
    const int same = GetMaxSameCount(pukers, card);
    // No equal neighbours after sorting means five distinct ranks, the only shape a natural
    // straight or flush can have.
    return same == 0 ? CheckNoSameCount(pukers) : CheckHaveSameCount(pukers, same, card);
}

int VideoPokerManager::GetTypeTimes(std::span<int> pukers, std::span<const int> tingyong) {
    if (!HasFiveCodes(pukers)) {
        return 0;
    }
    const int wilds = GetTingYongCount(pukers, tingyong);
    return wilds == 0 ? GetTypeTimes(pukers) : TingYongGetTypeTimes(pukers, tingyong, wilds);
}

int VideoPokerManager::GetMaxSameCount(std::span<const int> pukers, int& puker) {
    int longest = 0;
    int run = 0;
    for (size_t i = 1; i < pukers.size(); ++i) {
        // Ranks 4 4 9 9 9 give runs 1, 0, 1, 2, so the result is 2 and `puker` a nine. On a tie
        // the first run stays: 4 4 9 9 13 reports 1 and a four. With no pair `puker` is left as it
        // was.
        run = Rank(pukers[i]) == Rank(pukers[i - 1]) ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            puker = pukers[i];
        }
    }
    return longest;
}

int VideoPokerManager::CheckHaveSameCount(std::span<const int> pukers, int sameCount, int samePuker) {
    switch (sameCount) {
    case 1:
        if (IsTwopairs(pukers, samePuker)) {
            return 2;
        }
        return IsTenOrHigher(samePuker) ? 1 : 0;
    case 2:
        return IsFullhouse(pukers, samePuker) ? 6 : 3;
    case 3:
        return 7;
    default:
        return 0;
    }
}

int VideoPokerManager::CheckNoSameCount(std::span<const int> pukers) {
    int top = 0;
    const bool straight = IsStraight(pukers, top);
    const bool flush = IsFlush(pukers);
    if (straight && flush) {
        // The top card tells Ten to Ace (9) from any other straight flush (8); in Ace to Five the
        // top is the five, so that one gives 8.
        return Rank(top) == AceRank ? 9 : 8;
    }
    if (flush) {
        return 5;
    }
    return straight ? 4 : 0;
}

bool VideoPokerManager::IsFullhouse(std::span<const int> pukers, int samePuker) {
    std::vector<int> rest(pukers.begin(), pukers.end());
    PukerExtent::RemoveAtPuker(rest, samePuker);
    return rest.size() == 2 && Rank(rest[0]) == Rank(rest[1]);
}

bool VideoPokerManager::IsTwopairs(std::span<const int> pukers, int samePuker) {
    std::vector<int> rest(pukers.begin(), pukers.end());
    PukerExtent::RemoveAtPuker(rest, samePuker);
    int card = 0;
    return GetMaxSameCount(rest, card) >= 1;
}

bool VideoPokerManager::IsStraight(std::span<const int> pukers, int& maxPuker) {
    if (pukers.size() != HandSize) {
        return false;
    }
    // Slots 1 to 4 must climb by one in either case; only slot 0 differs. It continues the run
    // downwards, as in 1 2 3 4 5, or is an Ace before 10 11 12 13.
    for (size_t i = 2; i < pukers.size(); ++i) {
        if (Rank(pukers[i]) != Rank(pukers[i - 1]) + 1) {
            return false;
        }
    }
    if (Rank(pukers[0]) + 1 == Rank(pukers[1])) {
        maxPuker = pukers[4];
        return true;
    }
    // Ace, Ten, Jack, Queen, King: the Ace sorts first but tops the straight.
    if (Rank(pukers[4]) == KingRank && Rank(pukers[0]) == AceRank) {
        maxPuker = pukers[0];
        return true;
    }
    return false;
}

bool VideoPokerManager::IsFlush(std::span<const int> pukers) {
    return std::ranges::adjacent_find(pukers, [](int a, int b) {
               return PukerExtent::GetPukerType(a) != PukerExtent::GetPukerType(b);
           }) == pukers.end();
}

int VideoPokerManager::GetTingYongCount(std::span<const int> pukers, std::span<const int> tingyong) {
    return static_cast<int>(
        std::ranges::count_if(pukers, [tingyong](int code) { return Contains(tingyong, code); }));
}

int VideoPokerManager::TingYongGetTypeTimes(std::span<int> sortedPukers, std::span<const int> tingyong,
                                            int tingyongCount) {
    SortHaveTingYongPukers(sortedPukers, tingyong);
    const std::vector<int> natural = GetNoTingYongPukers(sortedPukers, tingyongCount);
    if (tingyongCount >= 4) {
        return GetNowTimeByMangyTiongCount(natural, tingyongCount);
    }
    int card = 0;
    const int same = GetMaxSameCount(natural, card);
    const int result =
        same >= 1 ? GetHaveSameCountTimes(natural, same, tingyongCount) : GetNoHaveSameCountTimes(natural);
    return GetNowTimeByTingYongCount(result, tingyongCount);
}

std::vector<int> VideoPokerManager::GetNoTingYongPukers(std::span<const int> sortedPukers,
                                                        int tingyongCount) {
    const auto kept = static_cast<size_t>(std::clamp(static_cast<int>(sortedPukers.size()) - tingyongCount, 0,
                                                     static_cast<int>(sortedPukers.size())));
    return {sortedPukers.begin(), sortedPukers.begin() + static_cast<std::ptrdiff_t>(kept)};
}

int VideoPokerManager::GetNowTimeByMangyTiongCount(std::span<const int> noTingYongPukers, int tingyongCount) {
    // Four wild cards leave one natural card: from Ten to Ace they complete a royal flush around
    // it (29), otherwise they make five of a kind (10).
    if (tingyongCount == 4) {
        return !noTingYongPukers.empty() && IsTenOrHigher(noTingYongPukers.front()) ? 29 : 10;
    }
    return tingyongCount >= HandSize ? 29 : 0;
}

int VideoPokerManager::GetHaveSameCountTimes(std::span<const int> noTingYongPukers, int maxSamCount,
                                             int tingyongCount) {
    // A group of maxSamCount + 1 equal cards grows by one for each wild card, so a sum of 4 is
    // five of a kind, 3 four and 2 three. A pair with two wild cards gives 1 + 2 = 3, code 27.
    switch (maxSamCount + tingyongCount) {
    case 4:
        return 10;
    case 3:
        return 27;
    case 2: {
        const auto& n = noTingYongPukers;
        // With a second pair the wild card makes a full house (26) instead of three of a kind
        // (23); sorting puts the pairs in slots 0-1 and 2-3.
        const bool twoPair = n.size() >= 4 && Rank(n[0]) == Rank(n[1]) && Rank(n[2]) == Rank(n[3]);
        return twoPair ? 26 : 23;
    }
    default:
        return 0;
    }
}

int VideoPokerManager::GetNoHaveSameCountTimes(std::span<const int> noTingYongPukers) {
    const bool straight = IsStraight(noTingYongPukers, size_t{HandSize});
    const bool flush = IsFlush(noTingYongPukers);
    if (straight && flush) {
        const auto& n = noTingYongPukers;
        const auto isFace = [](int code) { return Rank(code) >= TenRank && Rank(code) <= KingRank; };
        // The lowest natural card decides: from Ten up the straight can be raised to the Ace,
        // while an Ace in front needs a Ten or higher next, as Ace and 2 can only run low.
        const bool royal = isFace(n[0]) || (Rank(n[0]) == AceRank && n.size() > 1 && isFace(n[1]));
        return royal ? 29 : 28;
    }
    if (flush) {
        return 25;
    }
    return straight ? 24 : 0;
}

bool VideoPokerManager::IsStraight(std::span<const int> sortedPukers, size_t allPaiCount) {
    if (sortedPukers.empty()) {
        return false;
    }
    // Five slots allow a span of 4: 5 7 9 fits with wild cards in the gaps, 5 7 10 spans 5 and
    // does not. Ace 12 13 spans 12 with a low Ace, but 14 - 12 = 2 with a high one.
    const int widest = static_cast<int>(allPaiCount) - 1;
    if (Rank(sortedPukers.back()) - Rank(sortedPukers.front()) <= widest) {
        return true;
    }
    if (Rank(sortedPukers.front()) != AceRank) {
        return false;
    }
    std::vector<int> aceHigh(sortedPukers.begin() + 1, sortedPukers.end());
    aceHigh.push_back(HighAceCode);
    return Rank(aceHigh.back()) - Rank(aceHigh.front()) <= widest;
}

int VideoPokerManager::GetNowTimeByTingYongCount(int nowtimes, int tingyongCount) {
    if (nowtimes == 0 && tingyongCount == 1) {
        return 21;
    }
    if (nowtimes == 0 && tingyongCount == 2) {
        return 23;
    }
    // Modulo 20 folds 24 and 25 to 4 and 5, so with three wild cards a straight or flush becomes
    // four of a kind (27), as does a hand of 0, while 10, 28 and 29 stay as they are.
    if (nowtimes % 20 < 8 && tingyongCount == 3) {
        return 27;
    }
    return nowtimes;
}
