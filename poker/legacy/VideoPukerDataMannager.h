#pragma once

#include "poker/legacy/VideoPukerGameState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Round state, constants and per-variant configuration of the older video poker screens. Only nowLevelCount
// is read by live screens; no per-variant configuration ships, so its properties yield none.
class VideoPukerDataMannager final {
public:
    // The app points these at its preference store; without them the setting lives for the run only.
    using SettingReader = std::function<int(std::string_view key, int defaultValue)>;
    using SettingWriter = std::function<void(std::string_view key, int value)>;

    static constexpr std::string_view mulitPukerNowPlayerLineCountkey = "mulitPukerNowPlayerLineCountkey";

    VideoPukerDataMannager() = delete;

    static VideoPukerGameState gameNowState;
    static int64_t nowBreauceBet;
    static int nowBreauceTimes;
    static int nowBreauceWinTimes;
    static int64_t nowBreauceWinDollarCount;
    static int nowBreauceWinTimesIndex;
    static int nowBreauceDoubleWin;
    static int nowSpinPukerSpeedlevel;
    static constexpr std::array<float, 3> spinPukerSpeedValues{0.5F, 0.3F, 0.1F};
    static constexpr std::array<int, 3> lineCountValue{5, 7, 9};
    static constexpr std::array<int, 4> mulitSpriteTimeVlaues{1, 2, 4, 8};
    static std::optional<std::vector<int>> oldSpecil;
    static int lastLevel;
    // The level whose rules the configuration properties read; the older screens set it.
    static int levelInPlay;

    static SettingReader settingReader;
    static SettingWriter settingWriter;

    // The number of video poker variants in the lobby's level grid.
    static int nowLevelCount();
    // The stored index (0 to 2) into lineCountValue; a stored value outside that range reads as 0.
    static int mulitPukerNowPlayerLineCount();
    static void mulitPukerNowPlayerLineCount(int value);

    static void ResStartGame();
    // The pay in pay units of 0-based row `type` for the coins bet (nowBreauceTimes); 0 without
    // configuration.
    static int GetRewarTimesByBetTimes(int type);
    // The lowest bet amount: the stake grows with the hands dealt, so the smallest is the safe default.
    static int GetDefeabYaZhuIndex(int times);
    static std::optional<nlohmann::json> GetRulersByLevel(int level);
    static void ReadVideoPukerRulersData();

    static std::vector<int> ArrListToIntArray(const nlohmann::json& list);
    static std::vector<float> ArrListToFloatArray(const nlohmann::json& list);
    // A value that is not a text becomes the empty text.
    static std::vector<std::string> ArrListToStringArray(const nlohmann::json& list);

    static std::optional<std::vector<int>> pukerTypeToTimes();
    // Five-coin pays: each 1-coin pay times 5, where the configured "specil5times" entry is not 0 it wins.
    static std::optional<std::vector<int>> specilTypeToTimes();
    static std::optional<std::vector<int64_t>> pukerYazhulevelValues();
    static std::optional<std::vector<std::string>> pukersTypeTimesNames();
    static std::optional<std::vector<int>> jackBetterContantPukers();
    static std::optional<std::vector<int>> nowBreausTingYongPukers();
    static std::optional<std::vector<float>> showTingYongProbalitiys();
    static std::optional<std::string> rewardMethName();
    static std::optional<std::string> levelName();

private:
    static std::optional<nlohmann::json> RulersValue(std::string_view key);
    static std::optional<std::vector<int>> IntArrayOf(std::string_view key);
    static int ToInt(const nlohmann::json& value);
    static float ToFloat(const nlohmann::json& value);

    static std::optional<int> lineCountInMemory;
};
