/*
 * Holds the shared round state of the older screens and works out pays and bet amounts from the
 * rules of the level in play. A property asks RulersValue for a key, RulersValue asks
 * GetRulersByLevel for the level's table, and the converters turn the JSON into typed lists.
 * GetRulersByLevel yields nothing here, so those properties give no value and
 * GetRewarTimesByBetTimes gives 0. The state is static, so levelInPlay and nowBreauceTimes must be
 * set before a pay is asked for.
 */
#include "poker/legacy/VideoPukerDataMannager.h"

#include "poker/rules/GameDefine.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

namespace {

constexpr int FiveCoins = 5;
// The configured bet amounts are quarters of the amounts offered.
constexpr int64_t BetAmountScale = 4;

// The whole text must be one number. "12a", " 12", an empty text and a value too large for the
// type all read as 0 with a warning.
template <typename Number> Number ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        spdlog::warn("Configuration value \"{}\" is not a number; reading 0", text);
        return Number{};
    }
    return number;
}

// A value outside the range becomes 0, not the nearest limit. NaN needs its own test because its
// comparisons with both limits are false, and casting it to int is undefined.
int ClampToInt(double value) {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    if (std::isnan(value) || value < low || value > high) {
        spdlog::warn("Configuration number {} does not fit an integer; reading 0", value);
        return 0;
    }
    return static_cast<int>(value);
}

} // namespace

VideoPukerGameState VideoPukerDataMannager::gameNowState = VideoPukerGameState::None;
int64_t VideoPukerDataMannager::nowBreauceBet = 0;
int VideoPukerDataMannager::nowBreauceTimes = 0;
int VideoPukerDataMannager::nowBreauceWinTimes = 0;
int64_t VideoPukerDataMannager::nowBreauceWinDollarCount = 0;
int VideoPukerDataMannager::nowBreauceWinTimesIndex = 0;
int VideoPukerDataMannager::nowBreauceDoubleWin = 0;
int VideoPukerDataMannager::nowSpinPukerSpeedlevel = 2;
// Five-coin pays remembered by specilTypeToTimes; they belong to the level in lastLevel and are
// ignored for another.
std::optional<std::vector<int>> VideoPukerDataMannager::oldSpecil;
int VideoPukerDataMannager::lastLevel = 0;
int VideoPukerDataMannager::levelInPlay = 0;
VideoPukerDataMannager::SettingReader VideoPukerDataMannager::settingReader;
VideoPukerDataMannager::SettingWriter VideoPukerDataMannager::settingWriter;
// Holds the hand-line index when no settingWriter is set and is read when no settingReader is set,
// so the two callbacks belong together.
std::optional<int> VideoPukerDataMannager::lineCountInMemory;

int VideoPukerDataMannager::nowLevelCount() {
    return static_cast<int>(GameDefine::Grid.size());
}

int VideoPukerDataMannager::mulitPukerNowPlayerLineCount() {
    const int stored =
        settingReader ? settingReader(mulitPukerNowPlayerLineCountkey, 0) : lineCountInMemory.value_or(0);
    // Checked on reading as well as on writing, because the result is an index into
    // lineCountValue: 0 to 2 select 5, 7 and 9.
    if (stored < 0 || stored >= static_cast<int>(lineCountValue.size())) {
        spdlog::warn("Stored hand-line index {} is out of range; using 0", stored);
        return 0;
    }
    return stored;
}

void VideoPukerDataMannager::mulitPukerNowPlayerLineCount(int value) {
    if (value < 0 || value >= static_cast<int>(lineCountValue.size())) {
        spdlog::warn("Hand-line index {} is out of range; the stored index stays", value);
        return;
    }
    if (settingWriter) {
        settingWriter(mulitPukerNowPlayerLineCountkey, value);
    } else {
        lineCountInMemory = value;
    }
}

void VideoPukerDataMannager::ResStartGame() {
    nowBreauceWinTimes = 0;
    nowBreauceWinDollarCount = 0;
}

int VideoPukerDataMannager::GetRewarTimesByBetTimes(int type) {
    const bool fiveCoins = nowBreauceTimes >= FiveCoins;
    // From five coins up, the five-coin list already holds the full pay. Below that the one-coin
    // pay is multiplied: a pay of 9 at 3 coins gives 27.
    const auto pays = fiveCoins ? specilTypeToTimes() : pukerTypeToTimes();
    if (!pays || type < 0 || type >= static_cast<int>(pays->size()) || nowBreauceTimes < 1) {
        spdlog::warn("No pay for row {} at {} coins: the variant has no paytable here", type,
                     nowBreauceTimes);
        return 0;
    }
    const int pay = (*pays)[static_cast<size_t>(type)];
    // The product is formed as a double because two ints may overflow; one beyond the int range
    // then reads as 0.
    return fiveCoins ? pay : ClampToInt(static_cast<double>(pay) * nowBreauceTimes);
}

int VideoPukerDataMannager::GetDefeabYaZhuIndex(int /*times*/) {
    return 0;
}

std::optional<nlohmann::json> VideoPukerDataMannager::GetRulersByLevel(int /*level*/) {
    return std::nullopt;
}

void VideoPukerDataMannager::ReadVideoPukerRulersData() {}

// Rounding comes before the range check, so 2147483647.4 still fits. The number 2.5 gives 2 and
// 3.5 gives 4, while the text "2.5" gives 0, because text must be a plain integer. Null gives 0
// without a warning.
int VideoPukerDataMannager::ToInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return ClampToInt(value.get<double>());
    }
    if (value.is_number_float()) {
        // Halves round to the even neighbour, as the configuration's converter does.
        return ClampToInt(std::nearbyint(value.get<double>()));
    }
    if (value.is_string()) {
        return ParseNumber<int>(value.get<std::string>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (!value.is_null()) {
        spdlog::warn("Configuration value {} is not a number; reading 0", value.dump());
    }
    return 0;
}

float VideoPukerDataMannager::ToFloat(const nlohmann::json& value) {
    if (value.is_number()) {
        return value.get<float>();
    }
    if (value.is_string()) {
        return ParseNumber<float>(value.get<std::string>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0F : 0.0F;
    }
    if (!value.is_null()) {
        spdlog::warn("Configuration value {} is not a number; reading 0", value.dump());
    }
    return 0.0F;
}

// Each element yields one number, bad ones included, so positions still match the paytable rows.
// Anything but a list gives an empty result.
std::vector<int> VideoPukerDataMannager::ArrListToIntArray(const nlohmann::json& list) {
    std::vector<int> result;
    if (list.is_array()) {
        for (const auto& value : list) {
            result.push_back(ToInt(value));
        }
    }
    return result;
}

std::vector<float> VideoPukerDataMannager::ArrListToFloatArray(const nlohmann::json& list) {
    std::vector<float> result;
    if (list.is_array()) {
        for (const auto& value : list) {
            result.push_back(ToFloat(value));
        }
    }
    return result;
}

std::vector<std::string> VideoPukerDataMannager::ArrListToStringArray(const nlohmann::json& list) {
    std::vector<std::string> result;
    if (list.is_array()) {
        for (const auto& value : list) {
            result.push_back(value.is_string() ? value.get<std::string>() : std::string());
        }
    }
    return result;
}

// No rules, rules that are not a table and a missing key all look the same to the caller. The
// contains test also guards the const operator[] below, which needs an existing key. The value is
// copied out because the table is local.
std::optional<nlohmann::json> VideoPukerDataMannager::RulersValue(std::string_view key) {
    const auto rulers = GetRulersByLevel(levelInPlay);
    if (!rulers || !rulers->is_object() || !rulers->contains(key)) {
        return std::nullopt;
    }
    return (*rulers)[std::string(key)];
}

std::optional<std::vector<int>> VideoPukerDataMannager::IntArrayOf(std::string_view key) {
    const auto value = RulersValue(key);
    return value ? std::optional(ArrListToIntArray(*value)) : std::nullopt;
}

std::optional<std::vector<int>> VideoPukerDataMannager::pukerTypeToTimes() {
    return IntArrayOf("times");
}

// Pays {1, 2} with specials {0, 12} give {5, 12}. Rows beyond the end of the special list count as
// 0 and so get five times their pay.
std::optional<std::vector<int>> VideoPukerDataMannager::specilTypeToTimes() {
    // The memory is keyed by level alone, so a changed table for the same level is not picked up
    // until another level has been computed or oldSpecil is cleared.
    if (oldSpecil && lastLevel == levelInPlay) {
        return oldSpecil;
    }
    auto pays = pukerTypeToTimes();
    if (!pays) {
        return std::nullopt;
    }
    const std::vector<int> special = IntArrayOf("specil5times").value_or(std::vector<int>{});
    for (size_t i = 0; i < pays->size(); ++i) {
        const int configured = i < special.size() ? special[i] : 0;
        (*pays)[i] = configured != 0 ? configured : ClampToInt(static_cast<double>((*pays)[i]) * FiveCoins);
    }
    oldSpecil = pays;
    lastLevel = levelInPlay;
    return pays;
}

std::optional<std::vector<int64_t>> VideoPukerDataMannager::pukerYazhulevelValues() {
    const auto amounts = IntArrayOf("yazhulevel");
    if (!amounts) {
        return std::nullopt;
    }
    std::vector<int64_t> offered;
    for (const int amount : *amounts) {
        // Widened before multiplying: 1,000,000,000 times 4 does not fit 32 bits.
        offered.push_back(int64_t{amount} * BetAmountScale);
    }
    return offered;
}

std::optional<std::vector<std::string>> VideoPukerDataMannager::pukersTypeTimesNames() {
    const auto value = RulersValue("timesname");
    return value ? std::optional(ArrListToStringArray(*value)) : std::nullopt;
}

std::optional<std::vector<int>> VideoPukerDataMannager::jackBetterContantPukers() {
    return IntArrayOf("jacksbetter");
}

std::optional<std::vector<int>> VideoPukerDataMannager::nowBreausTingYongPukers() {
    return IntArrayOf("tingyong");
}

std::optional<std::vector<float>> VideoPukerDataMannager::showTingYongProbalitiys() {
    const auto value = RulersValue("ratety");
    return value ? std::optional(ArrListToFloatArray(*value)) : std::nullopt;
}

std::optional<std::string> VideoPukerDataMannager::rewardMethName() {
    const auto value = RulersValue("rewardmeth_name");
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::optional<std::string> VideoPukerDataMannager::levelName() {
    const auto value = RulersValue("levelname");
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}
