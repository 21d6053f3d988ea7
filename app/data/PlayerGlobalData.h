#pragma once

#include "app/data/GamePayOutType.h"
#include "app/data/PlayerField.h"
#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "app/util/Vector3.h"
#include "engine/callback/Callback.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PayoutConfig;

namespace engine {
class Image;
struct Sprite;
} // namespace engine

// The names through which the screens reach the running game's player (PlayerModel): stored
// properties read the model and write through it to the store; the run's choices and tallies
// are fields of the model under the names they have always had.
class PlayerGlobalData final {
public:
    // Opens the level-up popup showing `level` and counting in `count` gems already credited; it
    // runs onFinish when it closes. Returns false when the popup could not open.
    using LevelUpPopupOpener = std::function<bool(int count, int level, engine::Callback<> onFinish)>;

    PlayerGlobalData() = delete;

    // The current bingo round's winnings: credits in cents, experience, boxes, gems.
    static constexpr PlayerField<&PlayerModel::getCoinForNowBureau> getCoinForNowBureau{};
    static constexpr PlayerField<&PlayerModel::getXpForNowBureau> getXpForNowBureau{};
    static constexpr PlayerField<&PlayerModel::getBoxForNowBureau> getBoxForNowBureau{};
    static constexpr PlayerField<&PlayerModel::getZhuanShiForNowBureau> getZhuanShiForNowBureau{};
    // Seconds of the fade of the bingo settings popups and the shop, and of the level-up fade-in.
    static constexpr float openSecodeUiUseTime = 0.3F;
    static constexpr float openUIUseTime = 1.0F;
    // The bingo level in play (1 video bingo, 2 the speed round); keys the level table.
    static constexpr PlayerField<&PlayerModel::gameNowPlayLevel> gameNowPlayLevel{};
    static constexpr PlayerField<&PlayerModel::gameNowPlaySmallLevel> gameNowPlaySmallLevel{};
    static constexpr int bigLevelHaveSmallLevelCount = 10;
    static constexpr std::int64_t openVipClubCoins = 50000;
    // The lobby's coin bonus: every coinsBonusTime hours, rewardCoins cents.
    static constexpr int coinsBonusTime = 2;
    static constexpr std::int64_t rewardCoins = 600;
    static constexpr PlayerField<&PlayerModel::canGetCoinsRewardTime> canGetCoinsRewardTime{};
    // The bingo top bar's gem bonus: every chipsBonusTime hours, rewardChips gems.
    static constexpr int chipsBonusTime = 2;
    static constexpr int rewardChips = 6;
    static constexpr PlayerField<&PlayerModel::canGetChipsRewardTime> canGetChipsRewardTime{};
    // Store links; start-up fills them from the settings file.
    static constexpr PlayerField<&PlayerModel::appMarketUrl> appMarketUrl{};
    static constexpr PlayerField<&PlayerModel::appQuitReconmentAppUrl> appQuitReconmentAppUrl{};
    static constexpr engine::Color transparent{1, 1, 1, 0};
    // The world size of one local unit of the start-up object, measured at start-up.
    static constexpr PlayerField<&PlayerModel::localToWorldRate> localToWorldRate{};
    // Caches, filled on first use.
    static std::optional<engine::JsonValue>& s_GameLevelData();
    static constexpr PlayerField<&PlayerModel::palyerYaZhuData> palyerYaZhuData{};
    static std::map<std::string, engine::JsonValue, std::less<>>& playerNeedSavaData();
    static constexpr std::string_view levelCongfigPath = "GameData/GameLevelData";
    static constexpr std::string_view levelSpritePath = "Sprite/LevelSprite/";
    static constexpr std::string_view playerHeadPicPath = "Sprite/VideoPoker/HeadPic/";
    static constexpr std::string_view headPicTempImageName = "headPic.png";
    // The video poker room in play.
    static constexpr PlayerField<&PlayerModel::currentRoomIsVip> currentRoomIsVip{};
    static constexpr PlayerField<&PlayerModel::VP_RoomIndex> VP_RoomIndex{};
    static constexpr PlayerField<&PlayerModel::PayoutConfigMode> PayoutConfigMode{};
    static constexpr std::array<int, 6> HandCount{1, 3, 5, 10, 25, 50};
    static constexpr std::array<int, 4> PlayerAddLevelPlayTimes{3, 6, 9, 20};

    // The level check opens the popup through the first, filled at start-up, and refreshes the
    // bingo top bar on screen through the second.
    static inline LevelUpPopupOpener showPlayerLevelUpUI;
    static constexpr PlayerField<&PlayerModel::refreshBingoTopBar> refreshBingoTopBar{};

    // The key names behind the accessors, for the classes that use the keys themselves.
    static constexpr std::string_view PlayerXpNumberKey = PrefsKeys::PlayerXpNumber.name;
    static constexpr std::string_view PlayerCurrentLevelKey = PrefsKeys::PlayerCurrentLevel.name;
    static constexpr std::string_view PlayerDiamonCountKey = PrefsKeys::PlayerDiamonCount.name;
    static constexpr std::string_view PlayerVipLevelKey = PrefsKeys::PlayerVipLevel.name;
    static constexpr std::string_view PlayerNameStringKey = PrefsKeys::PlayerNameString.name;
    static constexpr std::string_view PlayerLastGetSpecitBounsTimeKey =
        PrefsKeys::PlayerLastGetSpecitBounsTime;
    static constexpr std::string_view PlayerSetSoundEffectKey = PrefsKeys::PlayerSetSoundEffect.name;
    static constexpr std::string_view PlayerSetBackgroundMusicKey = PrefsKeys::PlayerSetBackgroundMusic.name;
    static constexpr std::string_view playerPalyTimesKey = PrefsKeys::playerPalyBingoTimeTimes.name;
    static constexpr std::string_view PlayerGameRateStateKey = PrefsKeys::PlayerGameRateState.name;
    static constexpr std::string_view playerGameRateLastKey = PrefsKeys::playerGameRateLastKey.name;
    static constexpr std::string_view IsPlayerInstallReawadKey = PrefsKeys::IsPlayerInstallReawad.name;
    static constexpr std::string_view PlayerBuyRemoveAdKey = PrefsKeys::PlayerBuyRemoveAd.name;
    static constexpr std::string_view playerInstallAppTimeKey = PrefsKeys::playerInstallAppTime.name;
    static constexpr std::string_view playerPlayCurrentLevelTimeskey =
        PrefsKeys::playerPlayCurrentLevelTimes.name;
    static constexpr std::string_view playerNowPassGamelevelKey = PrefsKeys::playerNowPassGamelevelKey.name;
    static constexpr std::string_view playerHeadPicUseIndexKey = PrefsKeys::playerHeadPicUseIndex.name;
    static constexpr std::string_view PlayerNowPlayThisGameTimesKey =
        PrefsKeys::PlayerNowPlayThisGameTimes.name;

    // The balance: 64-bit cents. The raw text, then the number; PlayerCoinCount is the same value
    // under the name the bingo, shop and purchase code use.
    static std::string SavePlayerDollarCount();
    static void SavePlayerDollarCount(std::string_view text);
    static std::int64_t PlayerDollarCount();
    static void PlayerDollarCount(std::int64_t cents);
    static std::int64_t PlayerCoinCount() { return PlayerDollarCount(); }
    static void PlayerCoinCount(std::int64_t cents) { PlayerDollarCount(cents); }
    // Adds (or with a negative amount takes) credits, stopping at the limits of the type.
    static void AddPlayerDollarCount(std::int64_t cents);

    static int PlayerDiamonCount();
    static void PlayerDiamonCount(int gems);
    static void AddPlayerDiamonCount(int gems);
    static int PlayerCurrentLevel();
    static void PlayerCurrentLevel(int level);
    static int PlayerCurrenrExpNumber();
    static void PlayerCurrenrExpNumber(int experience);
    static bool isVIP();
    static void isVIP(bool member);
    static std::string PlayerName();
    static void PlayerName(std::string_view name);
    // "-1" (the photo) or decimal digits; anything else stored reads as "1", and is not written.
    static std::string playerUseHeadPicIndex();
    static void playerUseHeadPicIndex(std::string_view index);
    static int playTimes();
    static void playTimes(int starts);
    static int PlayerNowPlayThisGameTimes();
    static void PlayerNowPlayThisGameTimes(int deals);
    static int playerNowPlayTime();
    static void playerNowPlayTime(int rounds);
    static int playerPlayerCurrentlevelTimes();
    static void playerPlayerCurrentlevelTimes(int screens);
    // Tick texts. A stored text that is not a moment counts as absent; a text given to a setter
    // that is not a moment is refused.
    static std::optional<std::string> playerInstallAppTime();
    static void playerInstallAppTime(std::string_view ticks);
    static std::string PlayerLastGetCoinsRewardTime();
    static void PlayerLastGetCoinsRewardTime(std::string_view ticks);
    static std::string PlayerLastChipsRewardTime();
    static void PlayerLastChipsRewardTime(std::string_view ticks);
    static int gameRateState();
    static void gameRateState(int state);
    static int gameRateLastLevel();
    static void gameRateLastLevel(int level);
    static bool playerBuyRemoveAd();
    static void playerBuyRemoveAd(bool bought);
    static bool OpenNotific();
    static void OpenNotific(bool on);
    static bool isAcceptPrivate();
    static void isAcceptPrivate(bool accepted);
    // An index into HandCount; a stored index outside it reads as the default and is stored again
    // as the default.
    static int UsedHandCountIndex();
    static void UsedHandCountIndex(int index);
    static int LastPageId();
    static void LastPageId(int page);
    static float LevelMapLastPos();
    // Also flushes the whole store to disk.
    static void LevelMapLastPos(float position);
    static int LastSelectLevel();
    static void LastSelectLevel(int levelIndex);
    static int playerNowPassGamelevel();
    static void playerNowPassGamelevel(int level);
    static bool IsPlayerInstallReward();
    static void IsPlayerInstallReward(bool rewarded);
    static std::string SaveIdList();
    static void SaveIdList(std::string_view ids);
    static void AddID(int id);
    static void AddIDValue(std::string_view value);

    // Derived values.
    static int LevelUpNeedExpNumber();
    static TickText::Span playerInstallTimeForNow();
    static TickText::Span TotalGetCoinsRewardTime();
    static TickText::Span TotalGetChipsRewardTime();
    static int nextLeveUpPlayTimes();
    // The bingo level table; none while it cannot be loaded.
    static std::optional<engine::JsonValue> gameLevelData();
    // The bet-step index remembered for gameNowPlayLevel in this run, -1 when none.
    static int lastYaZhuLevel();
    static void lastYaZhuLevel(int index);

    static void ResetOnGameStart();
    // At or above the level's need: one level up, experience 0 and the new level's number in gems,
    // all at once; then the level-up popup, and callback(true) when it closes. Below it:
    // callback(false).
    static void CheckLevelUpStates(const engine::Callback<bool>& callback = {});
    // times / LevelUpNeedExpNumber, not clamped; a negative times means the current experience.
    static float GetLevelProgress(int times);
    static int GetLevelUpReward(int level);
    // The stored name, made first when empty ("G" and 8 digits 1 to 9); cut after 16 characters.
    static std::string GetPlayerName();

    // Where the head picture comes from: the built-in picture's resource path, or none when the
    // player chose the photo. The photo is only ever the data folder's headPic.png; its address
    // is none while the data folder is unknown.
    static std::optional<std::string> HeadPicResourcePath();
    static std::optional<std::string> HeadPicPhotoAddress();
    // The head picture last loaded, for the run; the head-picture chooser replaces it.
    static constexpr PlayerField<&PlayerModel::headPicSprite> headPicSprite{};
    // Shows the head picture on the image: the one loaded before, else the built-in one, else
    // (for the photo) once its file has been read, if the image still exists then; a photo that
    // cannot be read shows built-in picture 1.
    static void SetHeadPicSprite(engine::Image* headIcon);

    static std::optional<engine::JsonValue> GetLevelDataBylevel(int Level);
    static int GetUnlockLevel(int level);
    // A level of -1 means gameNowPlayLevel.
    static GamePayOutType GetPayOutTypeByLevel(int level);

    // A JSON object under `key` mapping each bingo level to one value, cached for the run.
    static engine::JsonValue GetPlayerSaveData(std::string_view key, int defulet);
    static void SavePlayerData(std::string_view key, const engine::JsonValue& value);

private:
    static const engine::JsonValue* LoadedLevelData();
    static engine::JsonValue& PlayerSaveTable(std::string_view key);
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    static std::string FirstBuiltInHeadPic();
    static SpritePtr BuiltInHeadPic(const std::string& resource);
    static void SetTickText(const PrefsKeys::TickKey& key, std::string_view ticks);
};
