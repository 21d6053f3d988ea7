/*
 * Gives the screens a static front to the running player: most getters and setters forward to a
 * field of PlayerModel::Current(), while some settings go straight to their PrefsKeys entry. On
 * top of these sit the rules that combine several values: the level-up check, the bonus waits, the
 * head picture, the bingo level table and the save tables kept per level. Apart from the popup
 * opener, which start-up must set, the state lives in the model or the store. Loaded tables and
 * the head picture are cached in the model, so later calls skip the loading.
 */
#include "app/data/PlayerGlobalData.h"

#include "app/data/PlayerJsonCaches.h"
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

// Limits only the name handed out for display; the stored name keeps its full length.
constexpr std::size_t shownNameLength = 16;
constexpr int generatedNameDigits = 8;
// Stands for the player's own photo instead of a numbered built-in picture.
constexpr std::string_view headPicPhotoIndex = "-1";

// Tests before adding, because signed overflow is undefined in C++. Moving the limit by the amount
// cannot overflow itself: for int, value 2147483640 and amount 10 compare 2147483640 > 2147483637,
// which is true. An amount of 0 makes both halves false.
template <std::signed_integral T> bool AddOverflows(T value, T amount) {
    constexpr T low = std::numeric_limits<T>::min();
    constexpr T high = std::numeric_limits<T>::max();
    return (amount > 0 && value > high - amount) || (amount < 0 && value < low - amount);
}

// A sum can only overflow in the direction of the amount's sign, so that sign picks the limit:
// 2147483640 plus 10 gives 2147483647.
template <std::signed_integral T> T SaturatingAdd(T value, T amount) {
    if (!AddOverflows(value, amount)) {
        return value + amount;
    }
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// The overflow test is repeated here because the sum alone cannot tell a cut-off result from one
// that lands exactly on the limit.
template <std::signed_integral T> T SaturatedCredit(T value, T amount, std::string_view what) {
    const T sum = SaturatingAdd(value, amount);
    if (AddOverflows(value, amount)) {
        spdlog::warn("Adding {} to {} {} passes the limit; it stops at {}", amount, value, what, sum);
    }
    return sum;
}

// "12" and "-1" pass; "", "-2" and "1a" do not. The digits later become the end of a resource
// path, so nothing but a plain number may get through.
bool IsHeadPicIndex(std::string_view index) {
    return index == headPicPhotoIndex ||
           (!index.empty() && std::all_of(index.begin(), index.end(), [](char c) {
               // A plain char can be negative, and isdigit is undefined for negative values other
               // than EOF, hence the cast.
               return std::isdigit(static_cast<unsigned char>(c)) != 0;
           }));
}

// JSON object keys are strings, so level 2 is looked up as "2" in the level table and in the save
// tables.
std::string LevelText(int level) {
    return std::to_string(level);
}

// Asks for the current player at each call, so no function here keeps a player from an earlier
// call.
PlayerModel& Player() {
    return PlayerModel::Current();
}

} // namespace

std::string PlayerGlobalData::SavePlayerDollarCount() {
    return Player().BalanceText();
}

void PlayerGlobalData::SavePlayerDollarCount(std::string_view text) {
    Player().SetBalanceText(text);
}

std::int64_t PlayerGlobalData::PlayerDollarCount() {
    return Player().Balance();
}

void PlayerGlobalData::PlayerDollarCount(std::int64_t cents) {
    Player().SetBalance(cents);
}

// Zero is not a stop here: a balance of 100 with an amount of -300 passes -200 to the setter.
void PlayerGlobalData::AddPlayerDollarCount(std::int64_t cents) {
    PlayerDollarCount(SaturatedCredit(PlayerDollarCount(), cents, "credits"));
}

int PlayerGlobalData::PlayerDiamonCount() {
    return Player().gems.Get();
}

void PlayerGlobalData::PlayerDiamonCount(int gems) {
    Player().gems.Set(gems);
}

void PlayerGlobalData::AddPlayerDiamonCount(int gems) {
    PlayerDiamonCount(SaturatedCredit(PlayerDiamonCount(), gems, "gems"));
}

int PlayerGlobalData::PlayerCurrentLevel() {
    return Player().level.Get();
}

void PlayerGlobalData::PlayerCurrentLevel(int level) {
    Player().level.Set(level);
}

int PlayerGlobalData::PlayerCurrenrExpNumber() {
    return Player().experience.Get();
}

void PlayerGlobalData::PlayerCurrenrExpNumber(int experience) {
    Player().experience.Set(experience);
}

// The store holds a number, but it is used as a flag: anything except 0 counts as a member.
bool PlayerGlobalData::isVIP() {
    return Player().vipLevel.Get() != 0;
}

// Setting true writes 1 even when a higher number was stored.
void PlayerGlobalData::isVIP(bool member) {
    Player().vipLevel.Set(member ? 1 : 0);
}

std::string PlayerGlobalData::PlayerName() {
    return Player().name.Get();
}

void PlayerGlobalData::PlayerName(std::string_view name) {
    Player().name.Set(name);
}

// Checked at each read, since the store may hold any text. The bad text stays there, so the
// warning comes back at each read until a valid index is set.
std::string PlayerGlobalData::playerUseHeadPicIndex() {
    std::string index = Player().headPicIndex.Get();
    if (IsHeadPicIndex(index)) {
        return index;
    }
    spdlog::warn("The stored head picture {} is neither -1 nor a number; showing picture {}",
                 engine::LogQuote(index), PrefsKeys::playerHeadPicUseIndex.defaultValue);
    return std::string(PrefsKeys::playerHeadPicUseIndex.defaultValue);
}

// A refused index leaves the stored choice unchanged. The cached headPicSprite is not cleared
// here, so SetHeadPicSprite goes on showing the old picture until that field is replaced too.
void PlayerGlobalData::playerUseHeadPicIndex(std::string_view index) {
    if (!IsHeadPicIndex(index)) {
        spdlog::warn("Head picture \"{}\" refused: it is neither -1 nor a number", index);
        return;
    }
    Player().headPicIndex.Set(index);
}

int PlayerGlobalData::playTimes() {
    return Player().starts.Get();
}

void PlayerGlobalData::playTimes(int starts) {
    Player().starts.Set(starts);
}

int PlayerGlobalData::PlayerNowPlayThisGameTimes() {
    return Player().deals.Get();
}

void PlayerGlobalData::PlayerNowPlayThisGameTimes(int deals) {
    Player().deals.Set(deals);
}

int PlayerGlobalData::playerNowPlayTime() {
    return Player().bingoRounds.Get();
}

void PlayerGlobalData::playerNowPlayTime(int rounds) {
    Player().bingoRounds.Set(rounds);
}

int PlayerGlobalData::playerPlayerCurrentlevelTimes() {
    return Player().roundScreens.Get();
}

void PlayerGlobalData::playerPlayerCurrentlevelTimes(int screens) {
    Player().roundScreens.Set(screens);
}

// None tells the caller that the install time is unknown, which a made-up moment could not.
std::optional<std::string> PlayerGlobalData::playerInstallAppTime() {
    const auto ticks = PrefsKeys::playerInstallAppTime.Get();
    return ticks ? std::optional(TickText::Format(*ticks)) : std::nullopt;
}

void PlayerGlobalData::playerInstallAppTime(std::string_view ticks) {
    SetTickText(PrefsKeys::playerInstallAppTime, ticks);
}

// The two bonus times are kept by RewardMarkKey marks, not by a PrefsKeys tick key like the
// install time. The getter and setter of a bonus must use the same mark: lobbyCoins here,
// bingoChips for the chips.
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

// Parses first and writes only a valid moment, so a bad text cannot replace a good value. The key
// receives the parsed moment, not the caller's text.
void PlayerGlobalData::SetTickText(const PrefsKeys::TickKey& key, std::string_view ticks) {
    if (const auto moment = TickText::Parse(ticks)) {
        key.Set(*moment);
        return;
    }
    spdlog::warn("\"{}\" is not a moment; {} keeps its value", ticks, key.name);
}

int PlayerGlobalData::gameRateState() {
    return Player().rateState.Get();
}

void PlayerGlobalData::gameRateState(int state) {
    Player().rateState.Set(state);
}

int PlayerGlobalData::gameRateLastLevel() {
    return Player().rateLastLevel.Get();
}

void PlayerGlobalData::gameRateLastLevel(int level) {
    Player().rateLastLevel.Set(level);
}

bool PlayerGlobalData::playerBuyRemoveAd() {
    return Player().boughtRemoveAd.Get();
}

void PlayerGlobalData::playerBuyRemoveAd(bool bought) {
    Player().boughtRemoveAd.Set(bought);
}

bool PlayerGlobalData::OpenNotific() {
    return Player().notifications.Get();
}

void PlayerGlobalData::OpenNotific(bool on) {
    Player().notifications.Set(on);
}

bool PlayerGlobalData::isAcceptPrivate() {
    return Player().acceptedTerms.Get();
}

void PlayerGlobalData::isAcceptPrivate(bool accepted) {
    Player().acceptedTerms.Set(accepted);
}

// HandCount has six entries, so 0 to 5 are valid. A stored 6 is logged, overwritten with the
// default and answered with the default.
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

// Stores the index unchecked; one outside HandCount is caught by the getter at the next read.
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

// The flush makes this costlier than the other setters here, which matters to a caller that would
// store each step of a moving map.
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
    return Player().passedLevel.Get();
}

void PlayerGlobalData::playerNowPassGamelevel(int level) {
    Player().passedLevel.Set(level);
}

bool PlayerGlobalData::IsPlayerInstallReward() {
    return Player().installRewarded.Get();
}

void PlayerGlobalData::IsPlayerInstallReward(bool rewarded) {
    Player().installRewarded.Set(rewarded);
}

std::string PlayerGlobalData::SaveIdList() {
    return Player().savedIds.Get();
}

void PlayerGlobalData::SaveIdList(std::string_view ids) {
    Player().savedIds.Set(ids);
}

void PlayerGlobalData::AddID(int id) {
    AddIDValue(std::to_string(id));
}

// An underscore follows each value, the last one too: adding 3 and then 12 to an empty list gives
// "3_12_". Splitting at the underscore therefore yields an empty last piece. Duplicates are kept,
// and a value must not contain an underscore itself.
void PlayerGlobalData::AddIDValue(std::string_view value) {
    std::string ids = SaveIdList();
    ids += value;
    ids += '_';
    SaveIdList(ids);
}

// The experience needed to leave the current level. The final 1500 covers levels above 7 and also
// those below 1. No case returns 0, which GetLevelProgress needs for its division.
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

// An unknown install time gives zero, which looks the same as an install at this very moment.
TickText::Span PlayerGlobalData::playerInstallTimeForNow() {
    const auto installed = PrefsKeys::playerInstallAppTime.Get();
    return installed ? TickText::Span(TickText::Now() - *installed) : TickText::Span::zero();
}

// A zero span means "not set yet": the first call fills in coinsBonusTime hours, and later calls
// return what the model holds. Setting the field to zero therefore brings the default back at the
// next read.
TickText::Span PlayerGlobalData::TotalGetCoinsRewardTime() {
    if (Player().canGetCoinsRewardTime == TickText::Span::zero()) {
        Player().canGetCoinsRewardTime = std::chrono::hours(coinsBonusTime);
    }
    return Player().canGetCoinsRewardTime;
}

// Follows the same rule as the coin bonus, with its own field and hours, so the two waits can
// differ.
TickText::Span PlayerGlobalData::TotalGetChipsRewardTime() {
    if (Player().canGetChipsRewardTime == TickText::Span::zero()) {
        Player().canGetChipsRewardTime = std::chrono::hours(chipsBonusTime);
    }
    return Player().canGetChipsRewardTime;
}

// Level n uses entry n - 1 of PlayerAddLevelPlayTimes: level 1 gives 3, level 4 gives 20, and
// higher levels keep the last entry, 20.
int PlayerGlobalData::nextLeveUpPlayTimes() {
    constexpr int lastListedLevel = static_cast<int>(PlayerAddLevelPlayTimes.size());
    const int level = PlayerCurrentLevel();
    if (level > lastListedLevel) {
        return PlayerAddLevelPlayTimes.back();
    }
    // A level below 1 only comes from a damaged store; it counts as level 1.
    return PlayerAddLevelPlayTimes[static_cast<std::size_t>(std::max(level, 1) - 1)];
}

// Returned by reference so that LoadedLevelData can fill it in place; an empty optional means the
// table is not loaded.
std::optional<engine::Json::Value>& PlayerGlobalData::s_GameLevelData() {
    return Player().JsonCaches().s_GameLevelData;
}

std::map<std::string, engine::Json::Value, std::less<>>& PlayerGlobalData::playerNeedSavaData() {
    return Player().JsonCaches().playerNeedSavaData;
}

// Copies the whole table for the caller; code in this class uses LoadedLevelData, which points
// into the cache instead.
std::optional<engine::Json::Value> PlayerGlobalData::gameLevelData() {
    const engine::Json::Value* table = LoadedLevelData();
    return table != nullptr ? std::optional(*table) : std::nullopt;
}

// Kept for the run once loaded; while it is missing every call tries again.
const engine::Json::Value* PlayerGlobalData::LoadedLevelData() {
    // The returned pointer leads into the cache, so it holds only until the cached value is
    // replaced or cleared.
    if (s_GameLevelData()) {
        return &*s_GameLevelData();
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
    // Valid JSON may also be an array or a number. The lookups by level need an object, so nothing
    // else gets into the cache.
    if (!table->is_object()) {
        spdlog::warn("The bingo level table {} holds JSON {}, not an object", levelCongfigPath,
                     table->type_name());
        return nullptr;
    }
    s_GameLevelData() = std::move(*table);
    return &*s_GameLevelData();
}

// -1 means no step was remembered, since 0 is a usable index. It uses find because operator[]
// would insert a 0 for the level and make it look as if a step had been chosen.
int PlayerGlobalData::lastYaZhuLevel() {
    const auto found = Player().palyerYaZhuData.find(Player().gameNowPlayLevel);
    return found != Player().palyerYaZhuData.end() ? found->second : -1;
}

void PlayerGlobalData::lastYaZhuLevel(int index) {
    Player().palyerYaZhuData[Player().gameNowPlayLevel] = index;
}

// Clears only the tallies of the round; the level, the remembered bet steps and the caches stay.
void PlayerGlobalData::ResetOnGameStart() {
    Player().getCoinForNowBureau = 0;
    Player().getXpForNowBureau = 0;
    Player().getZhuanShiForNowBureau = 0;
    Player().getBoxForNowBureau = 0;
}

// Moves up one level at most per call, and experience above the need is dropped: at level 1 with
// 250 experience the need is 200, so the player gets level 2, experience 0 and 2 gems. The
// callback may run before this function returns, as it does below the need or when no popup opens.
void PlayerGlobalData::CheckLevelUpStates(const engine::Callback<bool>& callback) {
    if (PlayerCurrenrExpNumber() < LevelUpNeedExpNumber()) {
        callback.Invoke(false);
        return;
    }
    // At the top of the int range the level stays where it is instead of wrapping to a negative
    // number.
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
    // Captures copies, because the popup may close long after this function has returned. Copies
    // of the closure share one flag through the shared_ptr, so whichever runs first silences the
    // others.
    auto finish = [callback, answered] {
        // The flag is set before the callback runs, so a second report that arrives during the
        // callback is ignored as well.
        if (std::exchange(*answered, true)) {
            return;
        }
        callback.Invoke(true);
        // Read from the model only now, because the top bar may have changed or gone while the
        // popup was open. Coming after the callback, the refresh also shows what the callback
        // changed.
        if (const auto& refresh = Player().refreshBingoTopBar) {
            refresh();
        }
    };
    // The opener is tested first, since calling an empty std::function throws.
    const bool opened = showPlayerLevelUpUI &&
                        showPlayerLevelUpUI(reward, level, engine::Callback<>::Closure(nullptr, finish));
    if (!opened) {
        spdlog::error("The level-up popup could not open; level {} and its {} gems are stored without it",
                      level, reward);
        finish();
    }
}

// At level 1, times 50 gives 50 / 200 = 0.25 and 300 gives 1.5. A times of 0 is taken as it is,
// not as the current experience. The casts keep the division from being cut to a whole number.
float PlayerGlobalData::GetLevelProgress(int times) {
    const int experience = times < 0 ? PlayerCurrenrExpNumber() : times;
    return static_cast<float>(experience) / static_cast<float>(LevelUpNeedExpNumber());
}

// Level 3 gives 3 * 50 + 100 = 250. The sum is made in 64 bits and then clamped, because level *
// 50 leaves the int range above level 42949672. CheckLevelUpStates does not use this amount.
int PlayerGlobalData::GetLevelUpReward(int level) {
    const std::int64_t reward = std::int64_t{level} * 50 + 100;
    return static_cast<int>(
        std::clamp<std::int64_t>(reward, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string PlayerGlobalData::GetPlayerName() {
    std::string name = PlayerName();
    // Filled once and stored, so a player without a name keeps the same generated one from then
    // on.
    if (name.empty()) {
        name = "G";
        for (int digit = 0; digit < generatedNameDigits; ++digit) {
            // The upper bound is exclusive, giving 1 to 9; a 10 would turn into the character
            // after '9', a colon.
            name += static_cast<char>('0' + engine::Random::Default().Range(1, 10));
        }
        PlayerName(name);
    }
    return TextFormat::ShortenName(name, shownNameLength);
}

// Index "3" gives "Sprite/VideoPoker/HeadPic/3". None sends SetHeadPicSprite to the photo file.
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
    // Once a sprite is cached, the stored choice is no longer looked at.
    if (Player().headPicSprite) {
        headIcon->sprite = Player().headPicSprite;
        return;
    }
    if (const auto resource = HeadPicResourcePath()) {
        // A missing picture leaves the cache null, so the next call tries to load it again.
        Player().headPicSprite = BuiltInHeadPic(*resource);
        headIcon->sprite = Player().headPicSprite;
        return;
    }
    const auto address = HeadPicPhotoAddress();
    // The image keeps what it shows and nothing is cached, so a later call can still find the
    // photo.
    if (!address) {
        return;
    }
    // A photo that cannot be shown gives way to the first built-in picture; the choice of the
    // photo stays stored, as after a failed upload.
    const auto show = [image = engine::Ref<engine::Image>(headIcon)](const SpritePtr& sprite) {
        // Cached even when the image is gone by now, so the next image can use the result. The Ref
        // is tested afterwards because the file may be read only after the image was destroyed.
        Player().headPicSprite = sprite ? sprite : BuiltInHeadPic(FirstBuiltInHeadPic());
        if (image) {
            image->sprite = Player().headPicSprite;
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

// No separator is added between the folder and the file name, so the folder text has to end with
// one.
std::optional<std::string> PlayerGlobalData::HeadPicPhotoAddress() {
    const std::string dataFolder = AppConst::persistentDataPath();
    if (dataFolder.empty()) {
        return std::nullopt;
    }
    return "file://" + dataFolder + std::string(headPicTempImageName);
}

// Returns a copy that the caller may keep. None covers three cases: no table, no entry for the
// level, and an entry that is not an object.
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

// A level without an entry gives 0, so a caller cannot tell it from one whose unlocklevel is 0.
int PlayerGlobalData::GetUnlockLevel(int level) {
    const auto entry = GetLevelDataBylevel(level);
    return entry ? engine::Json::GetInt(*entry, "unlocklevel") : 0;
}

GamePayOutType PlayerGlobalData::GetPayOutTypeByLevel(int level) {
    const int tableLevel = level == -1 ? Player().gameNowPlayLevel : level;
    const auto entry = GetLevelDataBylevel(tableLevel);
    if (!entry) {
        return GamePayOutType::None;
    }
    const int payType = engine::Json::GetInt(*entry, "paytype");
    // The cast below would also accept a number that matches no enumerator, so the range 0 to 2 is
    // checked first: a paytype of 3 is logged and pays none.
    if (payType < static_cast<int>(GamePayOutType::None) ||
        payType > static_cast<int>(GamePayOutType::Coin)) {
        spdlog::warn("Bingo level {} has the unknown pay-out type {}; it pays none", tableLevel, payType);
        return GamePayOutType::None;
    }
    return static_cast<GamePayOutType>(payType);
}

// Reads the table from the store at the first use of a key, then hands out the cached object
// itself, so changes through the reference last. Adding other keys leaves the reference valid,
// because std::map does not move its elements.
engine::Json::Value& PlayerGlobalData::PlayerSaveTable(std::string_view key) {
    auto found = playerNeedSavaData().find(key);
    if (found == playerNeedSavaData().end()) {
        found = playerNeedSavaData().emplace(std::string(key), PrefsKeys::JsonKey::Read(key, "")).first;
    }
    return found->second;
}

// Reading also fills: a level without a value gets the default in the cached table, though not in
// the store. A later call with another default for the same key and level still returns the first
// one.
engine::Json::Value PlayerGlobalData::GetPlayerSaveData(std::string_view key, int defulet) {
    engine::Json::Value& table = PlayerSaveTable(key);
    const std::string level = LevelText(Player().gameNowPlayLevel);
    if (!table.contains(level)) {
        table[level] = defulet;
    }
    return table[level];
}

// An unchanged value costs no write. A level without a value is first given 0 by the comparison,
// so saving 0 for it ends here with the 0 only in the cache. The next save under this key that
// differs writes the whole table, and that 0 with it.
void PlayerGlobalData::SavePlayerData(std::string_view key, const engine::Json::Value& value) {
    if (GetPlayerSaveData(key, 0) == value) {
        return;
    }
    engine::Json::Value& table = PlayerSaveTable(key);
    table[LevelText(Player().gameNowPlayLevel)] = value;
    PrefsKeys::JsonKey::Write(key, table);
}
