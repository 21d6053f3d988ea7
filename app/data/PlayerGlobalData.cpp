#include "app/data/PlayerGlobalData.h"

#include "app/data/RewardMarkKey.h"
#include "app/format/TextFormat.h"
#include "app/startup/AppConst.h"
#include "app/util/ResourceManager.h"
#include "app/util/WWWResouceMannager.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/LogExcerpt.h"
#include "engine/random/Random.h"
#include "engine/resources/TextAsset.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

#include <spdlog/spdlog.h>

namespace {

constexpr std::size_t shownNameLength = 16;
constexpr int generatedNameDigits = 8;
constexpr std::string_view headPicPhotoIndex = "-1";

template <std::signed_integral T> bool AddOverflows(T value, T amount) {
    constexpr T low = std::numeric_limits<T>::min();
    constexpr T high = std::numeric_limits<T>::max();
    return (amount > 0 && value > high - amount) || (amount < 0 && value < low - amount);
}

template <std::signed_integral T> T SaturatingAdd(T value, T amount) {
    if (!AddOverflows(value, amount)) {
        return value + amount;
    }
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T> T SaturatedCredit(T value, T amount, std::string_view what) {
    const T sum = SaturatingAdd(value, amount);
    if (AddOverflows(value, amount)) {
        spdlog::warn("Adding {} to {} {} passes the limit; it stops at {}", amount, value, what, sum);
    }
    return sum;
}

// A damaged balance is reported once per stored text, so a screen that reads the balance every
// frame does not flood the log.
bool FirstReportOf(std::string_view balanceText) {
    static std::optional<std::string> lastReported;
    if (lastReported == balanceText) {
        return false;
    }
    lastReported = std::string(balanceText);
    return true;
}

bool IsHeadPicIndex(std::string_view index) {
    return index == headPicPhotoIndex ||
           (!index.empty() && std::all_of(index.begin(), index.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) != 0;
           }));
}

std::string LevelText(int level) {
    return std::to_string(level);
}

} // namespace

std::optional<engine::Json::Value> PlayerGlobalData::s_GameLevelData;
std::map<std::string, engine::Json::Value, std::less<>> PlayerGlobalData::playerNeedSavaData;

std::string PlayerGlobalData::SavePlayerDollarCount() {
    return PrefsKeys::SavePlayerDollarCount.Get();
}

void PlayerGlobalData::SavePlayerDollarCount(std::string_view text) {
    PrefsKeys::SavePlayerDollarCount.Set(text);
}

std::int64_t PlayerGlobalData::PlayerDollarCount() {
    const std::string text = SavePlayerDollarCount();
    if (const auto cents = ParseBalance(text)) {
        return *cents;
    }
    if (FirstReportOf(text)) {
        spdlog::error("The stored balance {} is not a finite number; it reads as {}", engine::LogQuote(text),
                      PrefsKeys::SavePlayerDollarCount.defaultValue);
    }
    return ParseBalance(PrefsKeys::SavePlayerDollarCount.defaultValue).value_or(0);
}

void PlayerGlobalData::PlayerDollarCount(std::int64_t cents) {
    // Integer digits carry no grouping or separator in any locale.
    SavePlayerDollarCount(std::to_string(cents));
}

void PlayerGlobalData::AddPlayerDollarCount(std::int64_t cents) {
    PlayerDollarCount(SaturatedCredit(PlayerDollarCount(), cents, "credits"));
}

// Whole cents read exactly; a number with a fraction or beyond 64 bits (an older store's double)
// is cut toward zero or held at the limit.
std::optional<std::int64_t> PlayerGlobalData::ParseBalance(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::int64_t cents = 0;
    if (const auto [end, error] = std::from_chars(first, last, cents); error == std::errc{} && end == last) {
        return cents;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc{} || end != last || !std::isfinite(number)) {
        return std::nullopt;
    }
    // 2^63, exact in a double, unlike the largest 64-bit integer.
    constexpr double limit = 9'223'372'036'854'775'808.0;
    if (number >= limit || number < -limit) {
        const std::int64_t held =
            number < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        if (FirstReportOf(text)) {
            spdlog::warn("The stored balance {} is beyond 64 bits; it reads as {}", engine::LogQuote(text),
                         held);
        }
        return held;
    }
    return static_cast<std::int64_t>(number);
}

int PlayerGlobalData::PlayerDiamonCount() {
    return PrefsKeys::PlayerDiamonCount.Get();
}

void PlayerGlobalData::PlayerDiamonCount(int gems) {
    PrefsKeys::PlayerDiamonCount.Set(gems);
}

void PlayerGlobalData::AddPlayerDiamonCount(int gems) {
    PlayerDiamonCount(SaturatedCredit(PlayerDiamonCount(), gems, "gems"));
}

int PlayerGlobalData::PlayerCurrentLevel() {
    return PrefsKeys::PlayerCurrentLevel.Get();
}

void PlayerGlobalData::PlayerCurrentLevel(int level) {
    PrefsKeys::PlayerCurrentLevel.Set(level);
}

int PlayerGlobalData::PlayerCurrenrExpNumber() {
    return PrefsKeys::PlayerXpNumber.Get();
}

void PlayerGlobalData::PlayerCurrenrExpNumber(int experience) {
    PrefsKeys::PlayerXpNumber.Set(experience);
}

bool PlayerGlobalData::isVIP() {
    return PrefsKeys::PlayerVipLevel.Get() != 0;
}

void PlayerGlobalData::isVIP(bool member) {
    PrefsKeys::PlayerVipLevel.Set(member ? 1 : 0);
}

std::string PlayerGlobalData::PlayerName() {
    return PrefsKeys::PlayerNameString.Get();
}

void PlayerGlobalData::PlayerName(std::string_view name) {
    PrefsKeys::PlayerNameString.Set(name);
}

std::string PlayerGlobalData::playerUseHeadPicIndex() {
    std::string index = PrefsKeys::playerHeadPicUseIndex.Get();
    if (IsHeadPicIndex(index)) {
        return index;
    }
    spdlog::warn("The stored head picture {} is neither -1 nor a number; showing picture {}",
                 engine::LogQuote(index), PrefsKeys::playerHeadPicUseIndex.defaultValue);
    return std::string(PrefsKeys::playerHeadPicUseIndex.defaultValue);
}

void PlayerGlobalData::playerUseHeadPicIndex(std::string_view index) {
    if (!IsHeadPicIndex(index)) {
        spdlog::warn("Head picture \"{}\" refused: it is neither -1 nor a number", index);
        return;
    }
    PrefsKeys::playerHeadPicUseIndex.Set(index);
}

int PlayerGlobalData::playTimes() {
    return PrefsKeys::playerPalyBingoTimeTimes.Get();
}

void PlayerGlobalData::playTimes(int starts) {
    PrefsKeys::playerPalyBingoTimeTimes.Set(starts);
}

int PlayerGlobalData::PlayerNowPlayThisGameTimes() {
    return PrefsKeys::PlayerNowPlayThisGameTimes.Get();
}

void PlayerGlobalData::PlayerNowPlayThisGameTimes(int deals) {
    PrefsKeys::PlayerNowPlayThisGameTimes.Set(deals);
}

int PlayerGlobalData::playerNowPlayTime() {
    return PrefsKeys::playerNowSpinTimeKey.Get();
}

void PlayerGlobalData::playerNowPlayTime(int rounds) {
    PrefsKeys::playerNowSpinTimeKey.Set(rounds);
}

int PlayerGlobalData::playerPlayerCurrentlevelTimes() {
    return PrefsKeys::playerPlayCurrentLevelTimes.Get();
}

void PlayerGlobalData::playerPlayerCurrentlevelTimes(int screens) {
    PrefsKeys::playerPlayCurrentLevelTimes.Set(screens);
}

std::optional<std::string> PlayerGlobalData::playerInstallAppTime() {
    const auto ticks = PrefsKeys::playerInstallAppTime.Get();
    return ticks ? std::optional(TickText::Format(*ticks)) : std::nullopt;
}

void PlayerGlobalData::playerInstallAppTime(std::string_view ticks) {
    SetTickText(PrefsKeys::playerInstallAppTime, ticks);
}

std::string PlayerGlobalData::PlayerLastGetCoinsRewardTime() {
    return TickText::Format(RewardMarkKey::lobbyCoins.LocalTicks());
}

void PlayerGlobalData::PlayerLastGetCoinsRewardTime(std::string_view ticks) {
    RewardMarkKey::lobbyCoins.StoreText(ticks);
}

std::string PlayerGlobalData::PlayerLastChipsRewardTime() {
    return TickText::Format(RewardMarkKey::bingoChips.LocalTicks());
}

void PlayerGlobalData::PlayerLastChipsRewardTime(std::string_view ticks) {
    RewardMarkKey::bingoChips.StoreText(ticks);
}

void PlayerGlobalData::SetTickText(const PrefsKeys::TickKey& key, std::string_view ticks) {
    if (const auto moment = TickText::Parse(ticks)) {
        key.Set(*moment);
        return;
    }
    spdlog::warn("\"{}\" is not a moment; {} keeps its value", ticks, key.name);
}

int PlayerGlobalData::gameRateState() {
    return PrefsKeys::PlayerGameRateState.Get();
}

void PlayerGlobalData::gameRateState(int state) {
    PrefsKeys::PlayerGameRateState.Set(state);
}

int PlayerGlobalData::gameRateLastLevel() {
    return PrefsKeys::playerGameRateLastKey.Get();
}

void PlayerGlobalData::gameRateLastLevel(int level) {
    PrefsKeys::playerGameRateLastKey.Set(level);
}

bool PlayerGlobalData::playerBuyRemoveAd() {
    return PrefsKeys::PlayerBuyRemoveAd.Get();
}

void PlayerGlobalData::playerBuyRemoveAd(bool bought) {
    PrefsKeys::PlayerBuyRemoveAd.Set(bought);
}

bool PlayerGlobalData::OpenNotific() {
    return PrefsKeys::OpenNotificKey.Get();
}

void PlayerGlobalData::OpenNotific(bool on) {
    PrefsKeys::OpenNotificKey.Set(on);
}

bool PlayerGlobalData::isAcceptPrivate() {
    return PrefsKeys::isAcceptPrivateKey.Get();
}

void PlayerGlobalData::isAcceptPrivate(bool accepted) {
    PrefsKeys::isAcceptPrivateKey.Set(accepted);
}

int PlayerGlobalData::UsedHandCountIndex() {
    const int index = PrefsKeys::LastHandCountKey.Get();
    if (index >= 0 && static_cast<std::size_t>(index) < HandCount.size()) {
        return index;
    }
    // Stored again as the default, so a damaged value is reported once, not at every read.
    spdlog::warn("The stored hand-count index {} is outside 0 to {}; it is set to its default {}", index,
                 HandCount.size() - 1, PrefsKeys::LastHandCountKey.defaultValue);
    PrefsKeys::LastHandCountKey.Set(PrefsKeys::LastHandCountKey.defaultValue);
    return PrefsKeys::LastHandCountKey.defaultValue;
}

void PlayerGlobalData::UsedHandCountIndex(int index) {
    PrefsKeys::LastHandCountKey.Set(index);
}

int PlayerGlobalData::LastPageId() {
    return PrefsKeys::LastPageIddatakey.Get();
}

void PlayerGlobalData::LastPageId(int page) {
    PrefsKeys::LastPageIddatakey.Set(page);
}

float PlayerGlobalData::LevelMapLastPos() {
    return PrefsKeys::LevelMapLastPosKey.Get();
}

void PlayerGlobalData::LevelMapLastPos(float position) {
    PrefsKeys::LevelMapLastPosKey.Set(position);
    engine::Prefs::Save();
}

int PlayerGlobalData::LastSelectLevel() {
    return PrefsKeys::LastSelectLevelKey.Get();
}

void PlayerGlobalData::LastSelectLevel(int levelIndex) {
    PrefsKeys::LastSelectLevelKey.Set(levelIndex);
}

int PlayerGlobalData::playerNowPassGamelevel() {
    return PrefsKeys::playerNowPassGamelevelKey.Get();
}

void PlayerGlobalData::playerNowPassGamelevel(int level) {
    PrefsKeys::playerNowPassGamelevelKey.Set(level);
}

bool PlayerGlobalData::IsPlayerInstallReward() {
    return PrefsKeys::IsPlayerInstallReawad.Get();
}

void PlayerGlobalData::IsPlayerInstallReward(bool rewarded) {
    PrefsKeys::IsPlayerInstallReawad.Set(rewarded);
}

std::string PlayerGlobalData::SaveIdList() {
    return PrefsKeys::SaveIdListKey.Get();
}

void PlayerGlobalData::SaveIdList(std::string_view ids) {
    PrefsKeys::SaveIdListKey.Set(ids);
}

void PlayerGlobalData::AddID(int id) {
    AddIDValue(std::to_string(id));
}

void PlayerGlobalData::AddIDValue(std::string_view value) {
    std::string ids = SaveIdList();
    ids += value;
    ids += '_';
    SaveIdList(ids);
}

int PlayerGlobalData::LevelUpNeedExpNumber() {
    const int level = PlayerCurrentLevel();
    if (level == 1) {
        return 200;
    }
    if (level == 2) {
        return 500;
    }
    return level >= 3 && level <= 7 ? 1000 : 1500;
}

TickText::Span PlayerGlobalData::playerInstallTimeForNow() {
    const auto installed = PrefsKeys::playerInstallAppTime.Get();
    return installed ? TickText::Span(TickText::Now() - *installed) : TickText::Span::zero();
}

TickText::Span PlayerGlobalData::TotalGetCoinsRewardTime() {
    if (canGetCoinsRewardTime == TickText::Span::zero()) {
        canGetCoinsRewardTime = std::chrono::hours(coinsBonusTime);
    }
    return canGetCoinsRewardTime;
}

TickText::Span PlayerGlobalData::TotalGetChipsRewardTime() {
    if (canGetChipsRewardTime == TickText::Span::zero()) {
        canGetChipsRewardTime = std::chrono::hours(chipsBonusTime);
    }
    return canGetChipsRewardTime;
}

int PlayerGlobalData::nextLeveUpPlayTimes() {
    constexpr int lastListedLevel = static_cast<int>(PlayerAddLevelPlayTimes.size());
    const int level = PlayerCurrentLevel();
    if (level > lastListedLevel) {
        return PlayerAddLevelPlayTimes.back();
    }
    // A level below 1 only comes from a damaged store; it counts as level 1.
    return PlayerAddLevelPlayTimes[static_cast<std::size_t>(std::max(level, 1) - 1)];
}

std::optional<engine::Json::Value> PlayerGlobalData::gameLevelData() {
    const engine::Json::Value* table = LoadedLevelData();
    return table != nullptr ? std::optional(*table) : std::nullopt;
}

// Kept for the run once loaded; while it is missing every call tries again.
const engine::Json::Value* PlayerGlobalData::LoadedLevelData() {
    if (s_GameLevelData) {
        return &*s_GameLevelData;
    }
    if (!engine::Engine::HasCurrent()) {
        spdlog::warn("The bingo level table {} was asked for before the engine runs", levelCongfigPath);
        return nullptr;
    }
    const auto asset = engine::Engine::Current().GetResources().Load<engine::TextAsset>(levelCongfigPath);
    if (!asset) {
        spdlog::warn("The bingo level table {} is missing", levelCongfigPath);
        return nullptr;
    }
    // Unreadable, it counts as missing.
    auto table = engine::Json::Parse(asset->text, "The bingo level table " + std::string(levelCongfigPath),
                                     "it counts as missing");
    if (!table) {
        return nullptr;
    }
    if (!table->is_object()) {
        spdlog::warn("The bingo level table {} holds JSON {}, not an object", levelCongfigPath,
                     table->type_name());
        return nullptr;
    }
    s_GameLevelData = std::move(*table);
    return &*s_GameLevelData;
}

int PlayerGlobalData::lastYaZhuLevel() {
    const auto found = palyerYaZhuData.find(gameNowPlayLevel);
    return found != palyerYaZhuData.end() ? found->second : -1;
}

void PlayerGlobalData::lastYaZhuLevel(int index) {
    palyerYaZhuData[gameNowPlayLevel] = index;
}

void PlayerGlobalData::ResetOnGameStart() {
    getCoinForNowBureau = 0;
    getXpForNowBureau = 0;
    getZhuanShiForNowBureau = 0;
    getBoxForNowBureau = 0;
}

void PlayerGlobalData::CheckLevelUpStates(const engine::Callback<bool>& callback) {
    if (PlayerCurrenrExpNumber() < LevelUpNeedExpNumber()) {
        callback.Invoke(false);
        return;
    }
    const int level = SaturatingAdd(PlayerCurrentLevel(), 1);
    // A level below 1 only comes from a damaged store; a level-up never takes gems.
    const int reward = std::max(level, 0);
    // The gems go with the level into the same frame's commit, so a kill at any moment keeps
    // both or neither; the popup only shows them.
    PlayerCurrentLevel(level);
    PlayerCurrenrExpNumber(0);
    AddPlayerDiamonCount(reward);
    // The popup and the fallback below may both report the end; the caller hears it once.
    auto answered = std::make_shared<bool>(false);
    auto finish = [callback, answered] {
        if (std::exchange(*answered, true)) {
            return;
        }
        callback.Invoke(true);
        if (refreshBingoTopBar) {
            refreshBingoTopBar();
        }
    };
    const bool opened = showPlayerLevelUpUI &&
                        showPlayerLevelUpUI(reward, level, engine::Callback<>::Closure(nullptr, finish));
    if (!opened) {
        spdlog::error("The level-up popup could not open; level {} and its {} gems are stored without it",
                      level, reward);
        finish();
    }
}

float PlayerGlobalData::GetLevelProgress(int times) {
    const int experience = times < 0 ? PlayerCurrenrExpNumber() : times;
    return static_cast<float>(experience) / static_cast<float>(LevelUpNeedExpNumber());
}

int PlayerGlobalData::GetLevelUpReward(int level) {
    const std::int64_t reward = std::int64_t{level} * 50 + 100;
    return static_cast<int>(
        std::clamp<std::int64_t>(reward, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string PlayerGlobalData::GetPlayerName() {
    std::string name = PlayerName();
    if (name.empty()) {
        name = "G";
        for (int digit = 0; digit < generatedNameDigits; ++digit) {
            name += static_cast<char>('0' + engine::Random::Default().Range(1, 10));
        }
        PlayerName(name);
    }
    return TextFormat::ShortenName(name, shownNameLength);
}

std::optional<std::string> PlayerGlobalData::HeadPicResourcePath() {
    const std::string index = playerUseHeadPicIndex();
    if (index == headPicPhotoIndex) {
        return std::nullopt;
    }
    return std::string(playerHeadPicPath) + index;
}

void PlayerGlobalData::SetHeadPicSprite(engine::Image* headIcon) {
    if (headIcon == nullptr) {
        return;
    }
    if (headPicSprite) {
        headIcon->sprite = headPicSprite;
        return;
    }
    if (const auto resource = HeadPicResourcePath()) {
        headPicSprite = BuiltInHeadPic(*resource);
        headIcon->sprite = headPicSprite;
        return;
    }
    const auto address = HeadPicPhotoAddress();
    if (!address) {
        return;
    }
    // A photo that cannot be shown gives way to the first built-in picture; the choice of the
    // photo stays stored, as after a failed upload.
    const auto show = [image = engine::Ref<engine::Image>(headIcon)](const SpritePtr& sprite) {
        headPicSprite = sprite ? sprite : BuiltInHeadPic(FirstBuiltInHeadPic());
        if (image) {
            image->sprite = headPicSprite;
        }
    };
    WWWResouceMannager::instance().LoadSprite(*address,
                                              WWWResouceMannager::SpriteCallback::Closure(headIcon, show));
}

std::string PlayerGlobalData::FirstBuiltInHeadPic() {
    return std::string(playerHeadPicPath) + std::string(PrefsKeys::playerHeadPicUseIndex.defaultValue);
}

PlayerGlobalData::SpritePtr PlayerGlobalData::BuiltInHeadPic(const std::string& resource) {
    auto sprite = ResourceManager::instance().LoadAsset<engine::Sprite>("", resource);
    if (!sprite) {
        spdlog::warn("Head picture {} is missing", resource);
    }
    return sprite;
}

std::optional<std::string> PlayerGlobalData::HeadPicPhotoAddress() {
    const std::string dataFolder = AppConst::persistentDataPath();
    if (dataFolder.empty()) {
        return std::nullopt;
    }
    return "file://" + dataFolder + std::string(headPicTempImageName);
}

std::optional<engine::Json::Value> PlayerGlobalData::GetLevelDataBylevel(int Level) {
    const engine::Json::Value* table = LoadedLevelData();
    if (table == nullptr) {
        return std::nullopt;
    }
    const auto entry = table->find(LevelText(Level));
    if (entry == table->end() || !entry->is_object()) {
        return std::nullopt;
    }
    return *entry;
}

int PlayerGlobalData::GetUnlockLevel(int level) {
    const auto entry = GetLevelDataBylevel(level);
    return entry ? engine::Json::GetInt(*entry, "unlocklevel") : 0;
}

GamePayOutType PlayerGlobalData::GetPayOutTypeByLevel(int level) {
    const int tableLevel = level == -1 ? gameNowPlayLevel : level;
    const auto entry = GetLevelDataBylevel(tableLevel);
    if (!entry) {
        return GamePayOutType::None;
    }
    const int payType = engine::Json::GetInt(*entry, "paytype");
    if (payType < static_cast<int>(GamePayOutType::None) ||
        payType > static_cast<int>(GamePayOutType::Coin)) {
        spdlog::warn("Bingo level {} has the unknown pay-out type {}; it pays none", tableLevel, payType);
        return GamePayOutType::None;
    }
    return static_cast<GamePayOutType>(payType);
}

engine::Json::Value& PlayerGlobalData::PlayerSaveTable(std::string_view key) {
    auto found = playerNeedSavaData.find(key);
    if (found == playerNeedSavaData.end()) {
        found = playerNeedSavaData.emplace(std::string(key), PrefsKeys::JsonKey::Read(key, "")).first;
    }
    return found->second;
}

engine::Json::Value PlayerGlobalData::GetPlayerSaveData(std::string_view key, int defulet) {
    engine::Json::Value& table = PlayerSaveTable(key);
    const std::string level = LevelText(gameNowPlayLevel);
    if (!table.contains(level)) {
        table[level] = defulet;
    }
    return table[level];
}

void PlayerGlobalData::SavePlayerData(std::string_view key, const engine::Json::Value& value) {
    if (GetPlayerSaveData(key, 0) == value) {
        return;
    }
    engine::Json::Value& table = PlayerSaveTable(key);
    table[LevelText(gameNowPlayLevel)] = value;
    PrefsKeys::JsonKey::Write(key, table);
}
