/*
 * Serves the older screens their round state, rule settings per level, stored line-count choice
 * and a few win calculations, all through static members. The rules text is parsed on the first
 * request and kept by level; the properties then look up levelInPlay and return copies, or none
 * when that level has no entry, so the level has to be set first. Five-coin pays are cached beside
 * the level they belong to. Configuration values that cannot be read as numbers become 0.
 */
#include "poker/intcard/VideoPukerDataMannager.h"

#include "poker/rules/GameDefine.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace {

constexpr int FiveCoins = 5;

template <typename Number> Number ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "12x" stops early and leading spaces fail, so both read
    // as 0.
    if (error != std::errc{} || end != text.data() + text.size()) {
        spdlog::warn("Configuration value \"{}\" is not a number; reading 0", text);
        return Number{};
    }
    return number;
}

int ClampToInt(double value) {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Converting a double outside the range of int is undefined, so the test comes before the
    // cast; NaN fails these comparisons and needs its own check.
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
int64_t VideoPukerDataMannager::nowBreauceWinTimes = 0;
int64_t VideoPukerDataMannager::nowBreauceWinDollarCount = 0;
int VideoPukerDataMannager::nowBreauceWinTimesIndex = 0;
int VideoPukerDataMannager::nowBreauceDoubleWin = 0;
int VideoPukerDataMannager::nowSpinPukerSpeedlevel = 2;
std::optional<std::vector<int>> VideoPukerDataMannager::oldSpecil;
int VideoPukerDataMannager::lastLevel = 0;
int VideoPukerDataMannager::levelInPlay = 0;
VideoPukerDataMannager::SettingReader VideoPukerDataMannager::settingReader;
VideoPukerDataMannager::SettingWriter VideoPukerDataMannager::settingWriter;
VideoPukerDataMannager::RulersReader VideoPukerDataMannager::rulersReader;
std::optional<std::map<int, VideoPukerRuler>> VideoPukerDataMannager::rulers;
std::optional<int> VideoPukerDataMannager::lineCountInMemory;

int VideoPukerDataMannager::nowLevelCount() {
    return static_cast<int>(GameDefine::Grid.size());
}

int VideoPukerDataMannager::mulitPukerNowPlayerLineCount() {
    // Reader and writer are tested separately, so they must be set together: with only one of
    // them, the value written is not the one read back.
    const int stored =
        settingReader ? settingReader(mulitPukerNowPlayerLineCountkey, 0) : lineCountInMemory.value_or(0);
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

// Only the two win totals start over; bet, coins and level keep their values.
void VideoPukerDataMannager::ResStartGame() {
    nowBreauceWinTimes = 0;
    nowBreauceWinDollarCount = 0;
}

std::int64_t VideoPukerDataMannager::GetLevelBonusWin(std::int64_t win) {
    constexpr std::int64_t fifths = 5;
    constexpr std::int64_t sixths = 6;
    if (win <= 0) {
        return win;
    }
    // Splitting off the fifths avoids win * 6, which could overflow. A win of 9 gives 1 * 6 + (4 *
    // 6 + 2) / 5 = 6 + 5 = 11, for 10.8.
    const std::int64_t whole = win / fifths;
    // Keeping one multiple of six in reserve leaves room for the remainder's share, which is at
    // most 5.
    if (whole > std::numeric_limits<std::int64_t>::max() / sixths - 1) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // The remainder's sixth-fifths are 0, 1.2, 2.4, 3.6 or 4.8: adding 2 before dividing rounds them.
    return whole * sixths + (win % fifths * sixths + 2) / fifths;
}

std::int64_t VideoPukerDataMannager::GetMulitSpriteWin(std::int64_t bet, std::int64_t rowPay, int level) {
    constexpr std::int64_t quarters = 4;
    if (level < 0 || level >= static_cast<int>(mulitSpriteTimeVlaues.size())) {
        spdlog::warn("There is no multi-strike level {}; it pays nothing", level);
        return 0;
    }
    if (bet <= 0 || rowPay <= 0) {
        return 0;
    }
    std::int64_t product = 0;
    // Multiplying first means one cut only: 25 x 3 at level 1 gives 150 / 4 = 37, where cutting 75
    // / 4 to 18 and doubling would give 36.
    if (__builtin_mul_overflow(bet, rowPay, &product) ||
        __builtin_mul_overflow(product, std::int64_t{mulitSpriteTimeVlaues[static_cast<size_t>(level)]},
                               &product)) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return product / quarters;
}

int VideoPukerDataMannager::GetRewarTimesByBetTimes(int type) {
    const auto* ruler = RulerInPlay();
    if (!ruler || type < 0 || type >= static_cast<int>(ruler->times.size()) || nowBreauceTimes < 1) {
        spdlog::warn("No pay for row {} at {} coins: the variant has no paytable here", type,
                     nowBreauceTimes);
        return 0;
    }
    const auto row = static_cast<size_t>(type);
    // From five coins on the pay no longer grows with the bet. A row of 250 with a special entry
    // of 4000 pays 4000, with an entry of 0 it pays 1250, and at four coins 1000 either way.
    // specil5times has to be as long as times, as only the size of times is checked.
    if (nowBreauceTimes >= FiveCoins) {
        const int configured = ruler->specil5times[row];
        return configured != 0 ? configured : ruler->times[row] * FiveCoins;
    }
    // The reader keeps every pay within MaxPay, so five times it fits.
    return ruler->times[row] * nowBreauceTimes;
}

int VideoPukerDataMannager::GetDefeabYaZhuIndex(int /*times*/) {
    return 0;
}

std::optional<nlohmann::json> VideoPukerDataMannager::GetRulersByLevel(int level) {
    const auto* ruler = RulerByLevel(level);
    if (ruler == nullptr) {
        return std::nullopt;
    }
    return ruler->source ? *ruler->source : nlohmann::json();
}

void VideoPukerDataMannager::ReadVideoPukerRulersData() {
    // The map is put in place before reading, so a missing text leaves it empty rather than unread
    // and Rulers does not try again. The cached pays go too, since the same level may pay
    // differently under the new rules.
    rulers.emplace();
    oldSpecil.reset();
    const auto text = rulersReader ? rulersReader() : std::nullopt;
    if (!text) {
        spdlog::warn("No poker rules configuration was found; the older screens have no level to play");
        return;
    }
    for (auto& ruler : VideoPukerRuler::ReadAll(*text)) {
        const int level = ruler.level;
        // emplace does not overwrite, so the first entry of a repeated level wins. The level is
        // copied beforehand because the entry is moved from here.
        rulers->emplace(level, std::move(ruler));
    }
}

int VideoPukerDataMannager::ToInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return ClampToInt(value.get<double>());
    }
    if (value.is_number_float()) {
        // Halves round to the even neighbour, as the configuration's converter does.
        return ClampToInt(std::nearbyint(value.get<double>()));
    }
    if (value.is_string()) {
        // Texts are read as integers only: the number 2.5 gives 2, the text "2.5" gives 0.
        return ParseNumber<int>(value.get<std::string>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (!value.is_null()) {
        spdlog::warn("A configuration {} is not a number; reading 0", value.type_name());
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
        spdlog::warn("A configuration {} is not a number; reading 0", value.type_name());
    }
    return 0.0F;
}

std::vector<int> VideoPukerDataMannager::ArrListToIntArray(const nlohmann::json& list) {
    std::vector<int> result;
    if (list.is_array()) {
        for (const auto& value : list) {
            // An unreadable element becomes 0 instead of being left out, so the later ones keep
            // their positions; a value that is no array gives an empty list.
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

const std::map<int, VideoPukerRuler>& VideoPukerDataMannager::Rulers() {
    if (!rulers) {
        ReadVideoPukerRulersData();
    }
    return *rulers;
}

// The pointer refers into the shared map and holds only until the rules are read again.
const VideoPukerRuler* VideoPukerDataMannager::RulerByLevel(int level) {
    const auto& all = Rulers();
    const auto found = all.find(level);
    return found == all.end() ? nullptr : &found->second;
}

std::optional<std::vector<int>> VideoPukerDataMannager::pukerTypeToTimes() {
    const auto* ruler = RulerInPlay();
    return ruler ? std::optional(ruler->times) : std::nullopt;
}

std::optional<std::vector<int>> VideoPukerDataMannager::specilTypeToTimes() {
    // The cache answers only while levelInPlay is still the level it was made for; a change of
    // level falls through and computes the pays afresh.
    if (oldSpecil && lastLevel == levelInPlay) {
        return oldSpecil;
    }
    const auto* ruler = RulerInPlay();
    if (!ruler) {
        return std::nullopt;
    }
    std::vector<int> pays = ruler->times;
    for (size_t i = 0; i < pays.size(); ++i) {
        // Same rule as GetRewarTimesByBetTimes at five coins, so the two must change together:
        // pays 1 and 250 with special entries 0 and 4000 become 5 and 4000.
        const int configured = ruler->specil5times[i];
        pays[i] = configured != 0 ? configured : pays[i] * FiveCoins;
    }
    oldSpecil = pays;
    lastLevel = levelInPlay;
    return pays;
}

std::optional<std::vector<int64_t>> VideoPukerDataMannager::pukerYazhulevelValues() {
    const auto* ruler = RulerInPlay();
    if (!ruler) {
        return std::nullopt;
    }
    std::vector<int64_t> offered;
    for (const int64_t amount : ruler->yazhulevel) {
        offered.push_back(amount * VideoPukerRuler::BetAmountScale);
    }
    return offered;
}

std::optional<std::vector<std::string>> VideoPukerDataMannager::pukersTypeTimesNames() {
    const auto* ruler = RulerInPlay();
    return ruler ? std::optional(ruler->timesname) : std::nullopt;
}

std::optional<std::vector<int>> VideoPukerDataMannager::jackBetterContantPukers() {
    const auto* ruler = RulerInPlay();
    return ruler ? std::optional(ruler->jacksbetter) : std::nullopt;
}

std::optional<std::vector<int>> VideoPukerDataMannager::nowBreausTingYongPukers() {
    const auto* ruler = RulerInPlay();
    return ruler ? std::optional(ruler->tingyong) : std::nullopt;
}

std::optional<std::vector<float>> VideoPukerDataMannager::showTingYongProbalitiys() {
    const auto* ruler = RulerInPlay();
    return ruler ? std::optional(ruler->ratety) : std::nullopt;
}

std::optional<std::string> VideoPukerDataMannager::rewardMethName() {
    const auto* ruler = RulerInPlay();
    return ruler ? std::optional(ruler->rewardmeth_name) : std::nullopt;
}

// The copy outlasts a reread of the rules, unlike the pointer it is taken from.
std::optional<std::string> VideoPukerDataMannager::levelName() {
    const auto* ruler = RulerInPlay();
    return ruler ? std::optional(ruler->levelname) : std::nullopt;
}
