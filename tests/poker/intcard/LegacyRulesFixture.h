#pragma once

#include "poker/intcard/VideoPukerDataMannager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Hands of the older screens written as text: "Th Jh Qh Kh Ah"; "Jk" is the Joker (152) and "W" with a
// suit a wild deuce ("Wh" 161 to "Wc" 164). Suit codes: hearts 1, spades 2, diamonds 3, clubs 4.
namespace LegacyHand {

inline int CodeOf(std::string_view card) {
    if (card == "Jk") {
        return 152;
    }
    constexpr std::string_view ranks = "A23456789TJQK";
    constexpr std::string_view suits = "hsdc";
    const auto suit = suits.find(card.at(1));
    if (suit == std::string_view::npos) {
        throw std::invalid_argument(std::string(card));
    }
    const int suitCode = static_cast<int>(suit) + 1;
    if (card[0] == 'W') {
        return 160 + suitCode;
    }
    const auto rank = ranks.find(card[0]);
    if (rank == std::string_view::npos) {
        throw std::invalid_argument(std::string(card));
    }
    return (static_cast<int>(rank) + 1) * 10 + suitCode;
}

inline std::vector<int> Codes(std::string_view text) {
    std::vector<int> codes;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        codes.push_back(CodeOf(word));
    }
    return codes;
}

} // namespace LegacyHand

// A configuration of the tests' own, read through the same hook as the game's: level 1 plays natural
// cards (Jacks or better), 2 the wild deuces, 3 the Joker (Kings or better), 4 deuces and Joker.
class LegacyRulesFixture : public ::testing::Test {
public:
    static constexpr int Natural = 1;
    static constexpr int Deuces = 2;
    static constexpr int Joker = 3;
    static constexpr int DeucesAndJoker = 4;

    static nlohmann::json Entry(int level, std::vector<int> tingyong, std::vector<int> jacksbetter,
                                std::string rule = "GetTimeBuyPlayType1") {
        std::vector<float> chances(tingyong.size(), 0.02F);
        return {{"level", level},
                {"levelname", "TEST LEVEL " + std::to_string(level)},
                {"rewardmeth_name", rule},
                {"times", {1, 2, 3, 4, 6, 9, 25, 50, 250}},
                {"specil5times", {0, 0, 0, 0, 0, 0, 0, 0, 4000}},
                {"timesname",
                 {"JACKS OR BETTER", "TWO PAIR", "3 OF A KIND", "STRAIGHT", "FLUSH", "FULL HOUSE",
                  "4 OF A KIND", "STRAIGHT FLUSH", "ROYAL FLUSH"}},
                {"yazhulevel", {5, 25, 50}},
                {"jacksbetter", jacksbetter},
                {"tingyong", tingyong},
                {"ratety", chances}};
    }

    static nlohmann::json StandardLevels() {
        return {{"levels",
                 {Entry(Natural, {}, {11, 12, 13, 1}), Entry(Deuces, {161, 162, 163, 164}, {}),
                  Entry(Joker, {152}, {13, 1}), Entry(DeucesAndJoker, {161, 162, 163, 164, 152}, {})}}};
    }

    // Reads `document` as the configuration and puts `level` in play.
    static void Configure(const nlohmann::json& document, int level) {
        const std::string text = document.dump();
        VideoPukerDataMannager::rulersReader = [text] { return std::optional<std::string>(text); };
        VideoPukerDataMannager::ReadVideoPukerRulersData();
        VideoPukerDataMannager::levelInPlay = level;
    }

protected:
    void TearDown() override {
        VideoPukerDataMannager::rulersReader = nullptr;
        VideoPukerDataMannager::ReadVideoPukerRulersData();
        VideoPukerDataMannager::levelInPlay = 0;
    }
};
