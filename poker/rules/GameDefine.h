#pragma once

#include "poker/rules/Card.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The constants of video poker: the level grid of paytable keys, the VIP levels, the deal speeds, the
// denominations and the card sprite names.
class GameDefine final {
public:
    GameDefine() = delete;

    static constexpr std::array<int, 2> vipIndex{39, 40};
    static constexpr int NowLevelCount = 40;
    // The paytable key of each level; level L stands at L - 1. The VIP levels repeat levels 2 and 37.
    static constexpr std::array<std::string_view, 40> Grid{"BuildJacksOrBetter",
                                                           "BuildDeucesWild",
                                                           "BuildBonusPoker",
                                                           "BuildAcesAndFaces",
                                                           "BuildDoubleBonusPoker",
                                                           "BuildDoubleDoubleBonusPoker",
                                                           "BuildBonusDeucesWild",
                                                           "BuildTensOrBetter",
                                                           "BuildWhiteHotAces",
                                                           "BuildDoubleJackpotPoker",
                                                           "BuildDoubleDeucesWild",
                                                           "BuildTripleDeucesWild",
                                                           "BuildSuperBonusDeucesWild",
                                                           "BuildBonusPokerDeluxe",
                                                           "BuildDoubleBonusDeucesWild",
                                                           "BuildJokerPoker",
                                                           "BuildTripleDoubleBonusPoker",
                                                           "BuildAllAmerican",
                                                           "BuildLooseDeuces",
                                                           "BuildBonusDrawPoker",
                                                           "BuildDoubleJokerPoker",
                                                           "BuildDoubleBonusDrawPoker",
                                                           "BuildDoubleDoubleDrawPoker",
                                                           "BuildTripleDoubleDrawPoker",
                                                           "BuildTripleBonusPoker",
                                                           "BuildUltraBonusPoker",
                                                           "Build2WaysRoyal",
                                                           "BuildDoubleDoubleBonusPokerPlus",
                                                           "BuildSuperDoubleBonus",
                                                           "BuildSuperDoubleDoubleBonusPoker",
                                                           "BuildDoubleAcesAndFaces",
                                                           "BuildSuperAcesBonusPoker",
                                                           "BuildTripleBonusPokerPlus",
                                                           "BuildRoyalAcesBonusPoker",
                                                           "BuildDeucesAndJokerPoker",
                                                           "BuildDoubleDoubleAcesAndFaces",
                                                           "BuildAcesAndEights",
                                                           "BuildJokerPokerAcesOrBetter",
                                                           "BuildDeucesWild",
                                                           "BuildAcesAndEights"};
    // Seconds between card turns for the speed settings 1 to 5.
    static constexpr std::array<float, 5> SpinPokerSpeedValues{0.5F, 0.3F, 0.2F, 0.1F, 0.05F};
    // Cents per coin, in picker order.
    static constexpr std::array<int64_t, 16> BetBaseInfo{
        1, 5, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 250000, 500000};
    static constexpr std::string_view PokerPathHead = "";

    // True from the first VIP level (1-based) up.
    static bool CheckLevelVip(int level) { return level >= vipIndex.front(); }
    // The paytable key of level index `usedIndex` (level - 1), or none outside the grid.
    static std::optional<std::string_view> GetVPModeName(int usedIndex);
    static const std::array<std::string_view, 40>& GetGrid() { return Grid; }
    // "1_b" for the ace of spades, "16_c" for the diamond wild deuce, "15_b" for the Joker.
    static std::string GetPokerSpritePath(const Card& card);
};
