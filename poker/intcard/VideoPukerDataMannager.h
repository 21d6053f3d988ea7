#pragma once

#include "poker/intcard/VideoPukerGameState.h"
#include "poker/intcard/VideoPukerRuler.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Round state, constants and per-variant configuration of the older video poker screens. Only nowLevelCount
// is read by live screens. The configuration is read once, through a hook, from the rules file the game
// ships; a level without a sound entry yields none from every property.
class VideoPukerDataMannager final {
public:
    // The app points these at its preference store; without them the setting lives for the run only.
    using SettingReader = std::function<int(std::string_view key, int defaultValue)>;
    using SettingWriter = std::function<void(std::string_view key, int value)>;
    // The text of the rules configuration, or none when it is missing; the app reads its resource.
    using RulersReader = std::function<std::optional<std::string>()>;

    static constexpr std::string_view mulitPukerNowPlayerLineCountkey = "mulitPukerNowPlayerLineCountkey";

    VideoPukerDataMannager() = delete;

    static VideoPukerGameState gameNowState;
    static int64_t nowBreauceBet;
    static int nowBreauceTimes;
    static std::int64_t nowBreauceWinTimes;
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
    static RulersReader rulersReader;

    // The number of video poker variants in the lobby's level grid.
    static int nowLevelCount();
    // The stored index (0 to 2) into lineCountValue; a stored value outside that range reads as 0.
    static int mulitPukerNowPlayerLineCount();
    static void mulitPukerNowPlayerLineCount(int value);

    // Levels above this one add a fifth to every win.
    static constexpr int LevelBonusAbove = 42;

    static void ResStartGame();
    // The win with the level bonus: win x 6 / 5 to the nearest cent (a fifth is never a half), held at
    // the top of the range.
    static std::int64_t GetLevelBonusWin(std::int64_t win);
    // What a won multi-strike level adds to the round: cents per coin x row pay x the level's
    // multiplier, a quarter of it cut to whole cents, held at the top of the range; 0 for a level
    // outside mulitSpriteTimeVlaues. Level 0's multiplier is 1, so level 0 gives the plain quarter pay.
    static std::int64_t GetMulitSpriteWin(std::int64_t bet, std::int64_t rowPay, int level);
    // The pay in pay units of 0-based row `type` for the coins bet (nowBreauceTimes); 0 without
    // configuration.
    static int GetRewarTimesByBetTimes(int type);
    // The lowest bet amount: the stake grows with the hands dealt, so the smallest is the safe default.
    static int GetDefeabYaZhuIndex(int times);
    // The level's entry as configured, or none for a level without a sound entry.
    static std::optional<nlohmann::json> GetRulersByLevel(int level);
    // Reads the configuration again through rulersReader; without a reader no level is configured.
    static void ReadVideoPukerRulersData();
    // The checked configuration of a level, or of the level in play; null when it has none.
    static const VideoPukerRuler* RulerByLevel(int level);
    static const VideoPukerRuler* RulerInPlay() { return RulerByLevel(levelInPlay); }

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
    static int ToInt(const nlohmann::json& value);
    static float ToFloat(const nlohmann::json& value);
    static const std::map<int, VideoPukerRuler>& Rulers();

    static std::optional<int> lineCountInMemory;
    static std::optional<std::map<int, VideoPukerRuler>> rulers;
};
